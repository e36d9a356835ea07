#pragma once
// Handles to tweens and sequences: what game code keeps. A handle does not keep its tween alive;
// once the tween is killed or completed every call is a harmless no-op and IsActive() is false.
// Settings chain and are meant for before the tween starts (the frame after it is made):
//
//   Tweens(world).Move(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] {...});
//
// Tweens inside a sequence are driven by it: their Kill, Complete, Pause, Play and Restart do nothing.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle;

// What tween and sequence handles share; Self is the handle type the chained settings give back.
// A handle is a weak reference: copy it freely, keep it across frames, let it go at any time.
template <class Self>
class TweenHandleBase {
 public:
  TweenHandleBase() = default;
  explicit TweenHandleBase(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  bool IsActive() const { return Live() != nullptr; }
  bool IsPlaying() const {
    auto t = Live();
    return t && !t->paused();
  }
  // Complete: jump to the end value and run OnComplete first; either way OnKill runs.
  void Kill(bool complete = false) const {
    if (auto t = Controllable()) complete ? t->Complete() : t->Kill();
  }
  void Complete() const { Kill(true); }
  void Pause() const {
    if (auto t = Controllable()) t->Pause();
  }
  void Play() const {
    if (auto t = Controllable()) t->Play();
  }
  // Back to the start values and the delay, playing.
  void Restart() const {
    if (auto t = Controllable()) t->Restart();
  }
  // Jumps to a time past the delay (callbacks on the way run).
  void Goto(float seconds) const {
    if (auto t = Controllable()) t->SetPosition(seconds);
  }
  // Seconds played past the delay, all loops; 0 for a dead handle.
  float Elapsed() const {
    auto t = Live();
    return t ? static_cast<float>(t->position()) : 0.0f;
  }
  int Id() const {
    auto t = Live();
    return t ? t->id() : 0;
  }

  Self SetDelay(float seconds) const { return With([&](Tween& t) { t.SetDelay(seconds); }); }
  // count < 0 loops for ever.
  Self SetLoops(int count, LoopType type = LoopType::Restart) const {
    return With([&](Tween& t) { t.SetLoops(count, type); });
  }
  Self SetEase(Ease ease) const { return With([&](Tween& t) { t.SetEase(ease); }); }
  // A curve of our own, e.g. [&curve](float t) { return curve.Evaluate(t); }; see Tween::SetCustomEase.
  Self SetCustomEase(std::function<float(float)> ease) const {
    return With([&](Tween& t) { t.SetCustomEase(std::move(ease)); });
  }
  // realTime: runs on unscaled time, through pauses (timeScale 0).
  Self SetUpdate(bool realTime) const { return With([&](Tween& t) { t.SetRealTime(realTime); }); }
  // The end is an offset from the start value.
  Self SetRelative(bool on = true) const { return With([&](Tween& t) { t.SetRelative(on); }); }
  // Runs from the given value to the current one.
  Self From() const { return With([&](Tween& t) { t.SetFrom(true); }); }
  // A key to find and kill the tween by, which it also dies with. A transform or renderer tween
  // keeps dying with what it writes to as well, whatever is set here.
  Self SetTarget(Object* target) const { return With([&](Tween& t) { t.SetTarget(target); }); }
  Self SetId(int id) const { return With([&](Tween& t) { t.SetId(id); }); }

  // Callbacks. OnStart: after the delay; OnStepComplete: every loop; OnKill: also after completing.
  Self OnStart(std::function<void()> fn) const { return Set(TweenCallback::Start, std::move(fn)); }
  Self OnUpdate(std::function<void()> fn) const { return Set(TweenCallback::Update, std::move(fn)); }
  Self OnStepComplete(std::function<void()> fn) const { return Set(TweenCallback::StepComplete, std::move(fn)); }
  Self OnComplete(std::function<void()> fn) const { return Set(TweenCallback::Complete, std::move(fn)); }
  Self OnKill(std::function<void()> fn) const { return Set(TweenCallback::Kill, std::move(fn)); }

  // For the engine: the tween itself while it lives.
  std::shared_ptr<Tween> Live() const {
    auto t = tween_.lock();
    return t && !t->killed() ? t : nullptr;
  }

 protected:
  std::shared_ptr<Tween> Controllable() const {
    auto t = Live();
    return t && !t->nested() ? t : nullptr;
  }
  template <class F>
  Self With(F&& f) const {
    if (auto t = Live()) f(*t);
    return static_cast<const Self&>(*this);
  }
  Self Set(TweenCallback which, std::function<void()> fn) const {
    return With([&](Tween& t) { t.SetCallback(which, std::move(fn)); });
  }
  std::weak_ptr<Tween> tween_;
};

// A handle to a tween or a delayed call, as the TweenSystem hands them out.
class TweenHandle : public TweenHandleBase<TweenHandle> {
 public:
  using TweenHandleBase::TweenHandleBase;
};

// A handle to a sequence: the tween settings plus building its timeline. It converts to a
// TweenHandle, so a sequence can go into another sequence.
class SequenceHandle : public TweenHandleBase<SequenceHandle> {
 public:
  using TweenHandleBase::TweenHandleBase;
  operator TweenHandle() const { return TweenHandle(tween_); }

  SequenceHandle Append(const TweenHandle& tween) const;
  // Starts together with the last appended or inserted item.
  SequenceHandle Join(const TweenHandle& tween) const;
  SequenceHandle Insert(float time, const TweenHandle& tween) const;
  SequenceHandle AppendInterval(float seconds) const;
  SequenceHandle PrependInterval(float seconds) const;
  SequenceHandle AppendCallback(std::function<void()> fn) const;
  SequenceHandle InsertCallback(float time, std::function<void()> fn) const;
  // Seconds of one loop.
  float Duration() const;
};

}  // namespace engine
