/*
 * Runs a tween's clock and turns it into rendered values and callbacks. Advance uses up the delay
 * and passes the rest to SetPosition, which starts the tween on first use, finds the loop with
 * Locate, renders, and then fires Update, StepComplete and Complete in that order. Callbacks may
 * kill or move the tween, so SetPosition checks after each one whether it was overtaken. A
 * finished tween kills itself unless it is nested, in which case it stays usable for its sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {
// Frame times are floats summed into doubles; this absorbs the rounding so that ten frames of
// 0.1 s finish a one-second tween on the tenth frame, and a thousand loops of one second at 30
// frames a second take 30,000 frames. The same tolerance as timed routine waits.
constexpr double kTimeEpsilon = kTimeTolerance;

const GameObject* ObjectOf(const Object* o) {
  if (auto* go = dynamic_cast<const GameObject*>(o)) return go;
  if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject();
  return nullptr;
}
}  // namespace

Tween::Tween(World& world, float duration) : world_(world), duration_(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

void Tween::SetDelay(float seconds) {
  // Once the tween has started, a new delay only counts from the next Restart.
  delay_ = std::max(0.0f, seconds);
  if (!started_) delayLeft_ = delay_;
}

void Tween::SetLoops(int count, LoopType type) {
  // A count of 0 becomes one loop, and any negative count is stored as -1.
  loops_ = count < 0 ? -1 : std::max(1, count);
  loopType_ = type;
}

void Tween::SetWritesTo(Object* object) {
  written_ = Ref<Object>(object);
  writtenId_ = object;
  // An empty Ref alone cannot tell "never set" from "set and since destroyed"; this flag can, and
  // TargetLost relies on it.
  hasWritten_ = object != nullptr;
  writtenObject_ = ObjectOf(object);
}

void Tween::SetTarget(Object* target) {
  target_ = Ref<Object>(target);
  targetId_ = target;
  hasTarget_ = target != nullptr;
  targetObject_ = ObjectOf(target);
}

void Tween::SetCallback(TweenCallback which, std::function<void()> fn) {
  const int i = static_cast<int>(which);
  const uint8_t bit = static_cast<uint8_t>(1u << i);
  // Assigning over a std::function while it runs would destroy the closure being executed, so the
  // new one waits in deferred_ until Fire is done.
  if (firing_ & bit) {
    deferred_.emplace_back(i, std::move(fn));
  } else {
    callbacks_[i] = std::move(fn);
  }
}

void Tween::Fire(TweenCallback which) {
  const int i = static_cast<int>(which);
  if (!callbacks_[i]) return;
  const uint8_t bit = static_cast<uint8_t>(1u << i);
  if (firing_ & bit) return;  // a callback that re-triggers itself does not recurse
  firing_ |= bit;
  World::Guard("tween callback", [&] { callbacks_[i](); });
  firing_ &= static_cast<uint8_t>(~bit);
  if (deferred_.empty()) return;
  // If the slot was replaced several times, the last one wins. Entries for other slots stay, as
  // those callbacks are still running further up the stack.
  for (auto it = deferred_.begin(); it != deferred_.end();) {
    if (it->first == i) {
      callbacks_[i] = std::move(it->second);
      it = deferred_.erase(it);
    } else {
      ++it;
    }
  }
}

double Tween::FullDuration() const {
  // Tested before the endless case, so a zero-length endless tween has a finite end and can
  // complete.
  if (duration_ <= 0.0f) return 0.0;
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration_) * loops_;
}

bool Tween::Targets(const Object* object) const {
  if (!object) return false;
  return (hasTarget_ && (targetId_ == object || targetObject_ == object)) ||
         (hasWritten_ && (writtenId_ == object || writtenObject_ == object));
}

bool Tween::TargetLost() const { return (hasTarget_ && !target_) || (hasWritten_ && !written_); }

bool Tween::DependsOn(const GameObject& go) const {
  return (hasTarget_ && targetObject_ == &go) || (hasWritten_ && writtenObject_ == &go);
}

Tween::LoopSpot Tween::Locate(double time, double full) const {
  LoopSpot spot;
  if (duration_ <= 0.0f) {
    spot.index = std::max(loops_, 1) - 1;
    spot.completed = std::max(loops_, 1);
    spot.progress = 1.0f;
  } else {
    const double k = time / duration_;
    spot.completed = time >= full ? loops_ : static_cast<int>(std::floor((time + kTimeEpsilon) / duration_));
    // A time exactly on a loop boundary shows the end of the loop just finished.
    if (time > 0.0) spot.index = std::max(0, static_cast<int>(std::ceil((time - kTimeEpsilon) / duration_)) - 1);
    if (loops_ > 0) spot.index = std::min(spot.index, loops_ - 1);
    spot.time = std::clamp(time - static_cast<double>(duration_) * spot.index, 0.0, static_cast<double>(duration_));
    spot.progress = static_cast<float>(std::clamp(k - spot.index, 0.0, 1.0));
  }
  // Odd loops are mirrored, so a yoyo with two loops ends at its start value, also with zero
  // duration.
  if (loopType_ == LoopType::Yoyo && spot.index % 2 == 1) {
    spot.time = duration_ - spot.time;
    spot.progress = 1.0f - spot.progress;
  }
  return spot;
}

void Tween::Advance(double dt) {
  if (killed_ || paused_) return;
  double step = dt;
  if (delayLeft_ > 0.0) {
    delayLeft_ -= step;
    if (delayLeft_ > kTimeEpsilon) return;
    // With 0.1 s of delay left, a frame of 0.25 s moves the tween by 0.15 s.
    step = std::max(0.0, -delayLeft_);  // what the frame had left past the delay
    delayLeft_ = 0.0;
  }
  SetPosition(position_ + step);
}

void Tween::SetPosition(double time) {
  if (killed_) return;
  if (TargetLost()) {  // a handle can ask between the target's death and the next pass
    KillSilently();
    return;
  }
  // A nested SetPosition or ResetProgress bumps the counter again, which makes this call stop at
  // its next check.
  const uint32_t epoch = ++epoch_;
  auto interrupted = [&] { return killed_ || epoch != epoch_; };
  if (!started_) {
    started_ = true;
    delayLeft_ = 0.0;
    Startup();
    Fire(TweenCallback::Start);
    if (interrupted()) return;
  }
  // Read after Startup, which may have changed the duration through SetDuration.
  const double full = FullDuration();
  time = std::clamp(time, 0.0, full);
  if (full - time < kTimeEpsilon) time = full;
  position_ = time;

  const LoopSpot spot = Locate(time, full);
  loopTime_ = spot.time;
  Render(Eased(spot.progress), spot.index);
  if (interrupted()) return;
  Fire(TweenCallback::Update);
  if (interrupted()) return;

  const int done = spot.completed;
  if (done < completedLoops_) completedLoops_ = done;  // driven backwards by a sequence
  // One long step can finish several loops: going from 0.9 to 3.2 with a 1 s duration fires
  // StepComplete three times.
  while (completedLoops_ < done) {
    ++completedLoops_;
    StepCompleted();
    if (interrupted()) return;
    Fire(TweenCallback::StepComplete);
    if (interrupted()) return;
  }

  // Clearing the flag lets Complete fire again if the tween is moved back and then reaches its end
  // once more.
  if (time < full) {
    complete_ = false;
    return;
  }
  if (complete_) return;
  complete_ = true;
  Fire(TweenCallback::Complete);
  if (interrupted()) return;
  if (!nested_) Kill();
}

void Tween::Complete() {
  if (killed_) return;
  if (TargetLost()) {
    KillSilently();
    return;
  }
  paused_ = false;
  if (loops_ >= 0 || duration_ <= 0.0f) {
    SetPosition(FullDuration());
    if (!killed_ && !nested_ && complete_) Kill();  // it was at the end already
    return;
  }
  // Endless: finish the loop it is in.
  const double loopsDone = std::max(1.0, std::ceil((position_ - kTimeEpsilon) / duration_));
  // From 2.3 with a 1 s duration this goes to 3.0, and from 0 to 1.0. The full duration is
  // infinite here, so SetPosition never completes the tween itself and the steps below do it.
  SetPosition(loopsDone * duration_);
  if (killed_) return;
  complete_ = true;
  Fire(TweenCallback::Complete);
  if (!killed_ && !nested_) Kill();
}

void Tween::Kill() {
  if (killed_) return;
  // Set before the hook and the callback, so a Kill from inside either returns at once.
  killed_ = true;
  OnKilled(false);
  Fire(TweenCallback::Kill);
}

void Tween::KillSilently() {
  if (killed_) return;
  killed_ = true;
  OnKilled(true);
}

void Tween::Restart() {
  if (killed_ || nested_) return;
  if (TargetLost()) {
    KillSilently();
    return;
  }
  // started_ stays true, so neither Startup nor the Start callback runs again and the original
  // start values are kept.
  ResetProgress();
  delayLeft_ = delay_;
  paused_ = false;
}

void Tween::ResetProgress() {
  ++epoch_;
  // Before Startup there are no start values to show.
  if (started_) Rewind();
  position_ = 0.0;
  completedLoops_ = 0;
  complete_ = false;
}

void Tween::Rewind() {
  loopTime_ = 0.0;
  Render(Eased(0.0f), 0);
}

}  // namespace engine
