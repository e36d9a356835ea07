#pragma once
// One running tween: its timing (delay, duration, loops, ease), callbacks and target. The
// TweenSystem owns top-level tweens and advances them every frame; a TweenSequence owns and drives
// the tweens put into it. Game code keeps TweenHandles (engine/tween/TweenHandle.h), never a Tween.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class World;
class Object;
class GameObject;

enum class LoopType {
  Restart,      // every loop runs start -> end
  Yoyo,         // odd loops run back end -> start
  Incremental,  // every loop carries on from where the last one ended (value tweens)
};

enum class TweenCallback { Start, Update, StepComplete, Complete, Kill, Count };

class Tween {
 public:
  Tween(World& world, float duration);
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- settings, meant to be made before the tween starts
  void SetDelay(float seconds);
  void SetLoops(int count, LoopType type);  // count < 0: endless
  void SetEase(Ease ease) {
    ease_ = ease;
    customEase_ = nullptr;
  }
  // Any curve from linear progress to eased progress, such as an animation curve's Evaluate. It is
  // used as given, so it should map 0 to 0 and 1 to 1 for the tween to land on its ends.
  void SetCustomEase(std::function<float(float)> ease) { customEase_ = std::move(ease); }
  void SetRealTime(bool on) { realTime_ = on; }
  void SetRelative(bool on) { relative_ = on; }
  void SetFrom(bool on) { from_ = on; }
  // The object whose state the tween writes (a transform's object, a renderer): set once by the
  // TweenSystem when it makes the tween. The tween dies with it, whatever target is set later.
  void SetWritesTo(Object* object);
  // A key to find and kill the tween by (KillTweensOf, IsTweening); the tween also dies with
  // it. Setting one never lets the tween outlive what it writes to.
  void SetTarget(Object* target);
  void SetId(int id) { id_ = id; }
  // A callback replaced from inside itself takes over once the running one returns.
  void SetCallback(TweenCallback which, std::function<void()> fn);

  // --- state
  World& world() const { return world_; }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }
  bool IsLinear() const { return ease_ == Ease::Linear && !customEase_; }
  bool realTime() const { return realTime_; }
  bool relative() const { return relative_; }
  bool from() const { return from_; }
  int id() const { return id_; }
  double FullDuration() const;  // all loops, without the delay; infinite when endless
  double position() const { return position_; }
  bool started() const { return started_; }
  bool killed() const { return killed_; }
  bool paused() const { return paused_; }
  bool nested() const { return nested_; }
  // Identity only: the target or the object written to, and for a component, its object.
  bool Targets(const Object* object) const;
  virtual bool TargetLost() const;
  virtual bool DependsOn(const GameObject& go) const;

  // --- driving
  void Advance(double dt);        // a frame of the tween's own time, delay first
  void SetPosition(double time);  // jump to a time past the delay, running the callbacks
  void Complete();                // to the end, OnComplete, then killed (unless nested)
  void Kill();                    // OnKill; no other callback runs afterwards
  void KillSilently();            // no callback at all: the target is gone
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  void Restart();
  void MarkNested() { nested_ = true; }
  void ResetProgress();  // a looping sequence takes its tweens back to their start

 protected:
  // Reads the start values; runs once, when the delay is over.
  virtual void Startup() {}
  // Shows the value for eased progress within loop loopIndex.
  virtual void Render(float eased, int loopIndex) = 0;
  virtual void StepCompleted() {}
  // Back to the start pose without callbacks.
  virtual void Rewind();
  virtual void OnKilled(bool /*silently*/) {}
  void SetDuration(float seconds) { duration_ = seconds; }
  // Seconds into the loop being shown (counted back from the end on a yoyo's way back): exact
  // where the eased progress is a rounded float.
  double loopTime() const { return loopTime_; }
  // Changes whenever the tween is moved; a step that sees it change was overtaken by a callback.
  uint32_t epoch() const { return epoch_; }

 private:
  // Where a time past the delay falls: which loop, how far into it, how many loops are done.
  struct LoopSpot {
    int index = 0;
    int completed = 0;
    double time = 0.0;
    float progress = 0.0f;
  };
  void Fire(TweenCallback which);
  float Eased(float progress) const { return customEase_ ? customEase_(progress) : ApplyEase(ease_, progress); }
  LoopSpot Locate(double time, double full) const;

  // Read every frame first, so they sit together at the front.
  World& world_;
  double delayLeft_ = 0.0;
  double position_ = 0.0;
  double loopTime_ = 0.0;
  float duration_;
  int completedLoops_ = 0;
  uint32_t epoch_ = 0;  // bumped by every jump, so a callback that moved the tween ends the old step
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool nested_ = false;
  bool realTime_ = false;
  bool hasTarget_ = false;
  bool hasWritten_ = false;
  uint8_t firing_ = 0;
  Ref<Object> target_;
  Ref<Object> written_;

  float delay_ = 0.0f;
  bool relative_ = false;
  bool from_ = false;
  int id_ = 0;
  // Identities, never dereferenced.
  const Object* targetId_ = nullptr;
  const GameObject* targetObject_ = nullptr;
  const Object* writtenId_ = nullptr;
  const GameObject* writtenObject_ = nullptr;

  static constexpr int kCallbacks = static_cast<int>(TweenCallback::Count);
  std::function<void()> callbacks_[kCallbacks];
  std::vector<std::pair<int, std::function<void()>>> deferred_;  // replaced while running
  std::function<float(float)> customEase_;
};

}  // namespace engine
