#pragma once
// Fades and gates a whole UI subtree: alpha multiplies down the tree, interactable=false turns
// every button and slider below it off, blocksRaycasts=false lets the pointer pass through the
// subtree to whatever is underneath. Lives on any UI object; nested groups combine.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class CanvasGroup : public UiBehaviour {
 public:
  CanvasGroup() : UiBehaviour(UiKind::Group) {}

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // False when an enabled group at or above the object turns interaction off.
  static bool AllowsInteraction(const GameObject& go);
  // The same rule for the groups on `go` itself only (the UI pass combines it down the tree).
  static bool AllowsInteractionOn(const GameObject& go);
};

}  // namespace engine
