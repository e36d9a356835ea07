#include "core/ui/RootUIBase.h"

#include "core/EventManager.h"
#include "engine/Log.h"

namespace Quillmark {

void RootUIBase::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  stateSubscription_.Add(Core::EventManager::OnGameStateChanged, {this, &RootUIBase::OnGameStateChangedHandler});
  canvas_ = GetComponent<engine::Canvas>();
  // A screen laid out under the scene's canvas gets a canvas of its own as its show/hide switch
  // (a switched-off canvas hides its tree even inside another one).
  if (!canvas_) canvas_ = gameObject()->AddComponent<engine::Canvas>();
  for (engine::Transform* child : transform().children()) {
    auto* element = child->gameObject()->GetComponent<GenericUIBase>();
    if (!element) continue;
    const std::string& name = child->gameObject()->name();
    if (!genericUIs_.try_emplace(name, element).second)
      engine::Log().error("ui: root screen '{}' has two elements called '{}'; the first one is used",
                          gameObject()->name(), name);
  }
}

void RootUIBase::OnGameStateChangedHandler(GameState state) { SetActive(state == gameState); }

void RootUIBase::SetActive(bool isActive) {
  if (engine::Canvas* c = canvas_.Get()) c->SetEnabled(isActive);
}

GenericUIBase* RootUIBase::Element(const std::string& name) const {
  auto it = genericUIs_.find(name);
  return it == genericUIs_.end() ? nullptr : it->second.Get();
}

void RootUIBase::OnDestroy() { stateSubscription_.Clear(); }

}  // namespace Quillmark
