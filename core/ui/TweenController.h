#pragma once
// The idle-attention animation of a button or icon: an endless sequence of a small rotate, scale
// or bubble move followed by a pause. Built on the first frame; enabling or ResumeTween restarts
// it from its beginning, disabling or PauseTween rewinds it and holds it there (an upgrade item
// pauses its animation while it cannot be bought). A scene component on the animated object; the
// sequence dies with that object.
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Quillmark {

enum class SequenceType : int { Rotating = 0, Scaling = 1, Bubble = 2 };

class TweenController : public engine::Component {
 public:
  SequenceType type = SequenceType::Scaling;
  float strength = 4.0f;       // degrees for Rotating; four times the peak scale otherwise
  float tweenInterval = 1.0f;  // seconds of rest between moves, give or take 0.1

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void PauseTween();
  void ResumeTween();

  // The sequence's pause, drawn once when it is built.
  float pauseSeconds() const { return pauseSeconds_; }
  const engine::SequenceHandle& sequence() const { return sequence_; }

 private:
  engine::SequenceHandle sequence_;
  float pauseSeconds_ = 0.0f;
};

}  // namespace Quillmark
