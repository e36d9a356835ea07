#include "engine/ui/CanvasGroup.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine
