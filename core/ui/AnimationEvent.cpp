/*
 * Turns one animation callback into two bus events, raised in a fixed order.
 */
#include "core/ui/AnimationEvent.h"

#include "core/EventManager.h"

namespace Quillmark {

void AnimationEvent::OnPlanetIndicatorAnimationFinishEvent() {
  Core::EventManager::OnNextPlanetUIAnimationFinished.Raise();
  Core::EventManager::OnAnyPopupOpened.Raise(false);
}

}  // namespace Quillmark
