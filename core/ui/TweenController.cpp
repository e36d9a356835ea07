/*
 * Builds an endlessly looping sequence in Start, the chosen move followed by a rest, and restarts
 * or holds it as the component is enabled or disabled.
 */
#include "core/ui/TweenController.h"

#include <limits>

#include "engine/World.h"
#include "engine/tween/TweenSystem.h"

namespace Quillmark {

void TweenController::Start() {
  auto& tw = engine::Tweens(world());
  engine::Transform& t = transform();
  sequence_ = tw.Sequence();
  switch (type) {
    case SequenceType::Rotating:
      sequence_.Append(tw.Rotate(t, {0.0f, 0.0f, strength}, 0.2f))
          .Append(tw.Rotate(t, {0.0f, 0.0f, -strength}, 0.2f))
          .Append(tw.Rotate(t, {0.0f, 0.0f, 0.0f}, 0.2f));
      break;
    case SequenceType::Scaling:
      // The peak is a quarter of strength: 4.8 takes the object to scale 1.2 before it returns to
      // 1.
      sequence_.Append(tw.Scale(t, strength * 0.25f, 0.2f)).Append(tw.Scale(t, 1.0f, 0.2f));
      break;
    case SequenceType::Bubble:
      sequence_.Append(tw.Scale(t, strength * 0.25f, 0.5f).SetEase(engine::Ease::OutElastic))
          .Append(tw.Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutExpo));
      break;
  }
  pauseSeconds_ = world().random.Range(tweenInterval - 0.1f, tweenInterval + 0.1f);
  sequence_.AppendInterval(pauseSeconds_).SetLoops(std::numeric_limits<int>::max(), engine::LoopType::Restart);
}

void TweenController::OnEnable() { ResumeTween(); }

void TweenController::OnDisable() { PauseTween(); }

void TweenController::ResumeTween() {
  sequence_.Restart();  // a no-op before the first frame built it
}

void TweenController::PauseTween() {
  // Restart comes first: it rewinds the sequence to its beginning but also sets it playing, so
  // Pause has to follow.
  sequence_.Restart();
  sequence_.Pause();
}

}  // namespace Quillmark
