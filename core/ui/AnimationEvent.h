#pragma once
// Receives the end of the next-planet animation clip: the planet indicator's animator calls it
// at the clip's last frame. A scene component on the animated object.
#include "engine/Object.h"

namespace Quillmark {

class AnimationEvent : public engine::Component {
 public:
  // Raises OnNextPlanetUIAnimationFinished, then OnAnyPopupOpened(false).
  void OnPlanetIndicatorAnimationFinishEvent();
};

}  // namespace Quillmark
