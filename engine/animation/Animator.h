#pragma once
// Plays an AnimatorController on its object: one state at a time, moved on by triggers, bools and
// exit times, sampling the state's clip each frame in FramePhase::Animation (after tweens, before
// LateUpdate). The desk's lid opens and closes with "Open" and "Close"; the cockpit's button
// plays "NotReady" (a shake and a red flash over its own colour). Lives on a scene object and
// registers with AnimationSystem while enabled.
//
// A frame's step: first the transitions are checked (the current state's and the any-state ones,
// in the controller's order; one is taken at most). A state entered this frame shows its clip's
// first pose and raises its events at time 0, without advancing; otherwise the state's time moves
// on by dt x speed, the events passed in (previous, now] are raised, and the clip is sampled.
// Enabling the animator enters the default state afresh; parameters survive a disable.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // A clip event's name as the time passes it. Bind handlers to their owner.
  UiEvent<const std::string&> onEvent;

  // A trigger stays set until a transition uses it (or ResetTrigger).
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;  // false when never set

  // Jumps to a state now, as a transition would; false (and a log line) when there is none.
  bool Play(const std::string& stateName);
  const std::string& currentStateName() const;
  bool IsInState(const std::string& name) const { return state_ && state_->name == name; }
  float stateTime() const { return time_; }  // seconds in the current state
  // Clip time over duration; past 1 for a looping clip (its integer part counts the loops).
  float normalizedTime() const;

  // Advances by dt seconds; AnimationSystem calls it each frame, tests may call it directly.
  void Step(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pose {
    glm::vec4 value{0.0f};
    bool captured = false;
  };
  bool TakeTransition();
  bool Holds(const AnimatorTransition& t) const;
  void Enter(const AnimatorState* state);
  void Leave();
  void Sample(float clipTime);
  void RaiseEvents(float from, float to, bool includeFrom);
  float ClipTime(float stateTime) const;
  Transform* TargetOf(const AnimationTrack& track);
  glm::vec4 Read(const AnimationTrack& track, Transform& t) const;
  void Write(const AnimationTrack& track, Transform& t, glm::vec4 v);

  const AnimatorState* state_ = nullptr;
  std::shared_ptr<const AnimatorController> enteredWith_;  // keeps state_ valid
  float time_ = 0.0f;
  bool fresh_ = false;  // entered and not sampled yet
  std::vector<std::string> triggers_;
  std::vector<std::pair<std::string, bool>> bools_;
  std::vector<Pose> poses_;  // per track of the current clip, for relative tracks
  bool warnedMissing_ = false;
};

}  // namespace engine
