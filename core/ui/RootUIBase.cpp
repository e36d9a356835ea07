#include "core/ui/RootUIBase.h"

#include "core/EventManager.h"
#include "engine/Log.h"

namespace Quillmark {

void RootUIBase::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  Core::EventManager::OnGameStateChanged += {this, &RootUIBase::OnGameStateChangedHandler};
  subscribed_ = true;
  canvas_ = GetComponent<engine::Canvas>();
  if (!canvas_) engine::Log().error("ui: root screen '{}' has no canvas to show", gameObject()->name());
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

void RootUIBase::OnDestroy() { Unsubscribe(); }

RootUIBase::~RootUIBase() { Unsubscribe(); }

void RootUIBase::Unsubscribe() {
  if (subscribed_) Core::EventManager::OnGameStateChanged -= {this, &RootUIBase::OnGameStateChangedHandler};
  subscribed_ = false;
}

}  // namespace Quillmark
