/*
 * Initializes the RootUIBase found on each direct child of uiRoot; a child without one is logged
 * and passed over, and a missing root ends the setup with an error.
 */
#include "core/ui/UIManager.h"

#include "core/ui/RootUIBase.h"
#include "engine/Log.h"

namespace Quillmark {

void UIManager::Awake() {
  engine::GameObject* root = uiRoot.Get();
  if (!root) {
    engine::Log().error("ui: UIManager on '{}' has no UI root", gameObject()->name());
    return;
  }
  for (engine::Transform* child : root->transform().children()) {
    if (auto* screen = child->gameObject()->GetComponent<RootUIBase>())
      screen->Initialize();
    else
      engine::Log().error("ui: '{}' under the UI root is not a root screen", child->gameObject()->name());
  }
}

}  // namespace Quillmark
