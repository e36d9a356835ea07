/*
 * Answers whether interaction is allowed by climbing from the object to its root, stopping at the
 * first enabled group that forbids it.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (!AllowsInteractionOn(*t->gameObject())) return false;
  return true;
}

bool CanvasGroup::AllowsInteractionOn(const GameObject& go) {
  for (auto& c : go.components())
    if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine
