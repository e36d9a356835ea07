#pragma once
// What an Animator plays, as shared data: clips (a duration, keyed tracks on transforms, anchored
// positions and colours, events at clip times, an optional per-frame callback) and a controller
// (named states, each playing a clip, and the transitions between them on triggers, bools and
// exit times). Built once by a template and shared by every animator that uses it; nothing here
// points at a scene object, so it can outlive any of them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"

namespace engine {

class Animator;

enum class AnimatedProperty {
  LocalPosition,
  LocalEulerAngles,  // degrees, z then x then y
  LocalScale,
  AnchoredPosition,  // the RectTransform's, for UI
  Color,             // the MeshRenderer's colour override, or else the UI graphic's colour
};

struct AnimationKey {
  float time = 0.0f;
  glm::vec4 value{0.0f};     // x, y, z (and w for colours)
  Ease ease = Ease::Linear;  // shapes the approach to this key from the one before

  static AnimationKey At(float time, glm::vec3 v, Ease ease = Ease::Linear) { return {time, glm::vec4(v, 0.0f), ease}; }
  static AnimationKey At(float time, glm::vec2 v, Ease ease = Ease::Linear) {
    return {time, glm::vec4(v, 0.0f, 0.0f), ease};
  }
  static AnimationKey At(float time, glm::vec4 v, Ease ease = Ease::Linear) { return {time, v, ease}; }
};

struct AnimationTrack {
  // The animated object: a child path below the animator's object ("Lid", "Lid/Hinge"), or
  // empty for the animator's own object.
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<AnimationKey> keys;  // by time
  // Keys are offsets from the pose the object had when the state began (factors for colours),
  // and that pose comes back when the state is left: a shake or a flash over whatever the object
  // shows at the time.
  bool relative = false;

  // Held at the first and last key outside their range; no keys: zero.
  glm::vec4 Evaluate(float time) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string name;
};

struct AnimationClip {
  std::string name;
  float duration = 1.0f;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // raised on the animator's onEvent as the time passes them
  // Called every frame the clip is sampled with the time into the clip. It gets the animator, so
  // it needs to capture nothing that could be gone by then.
  std::function<void(Animator&, float clipTime)> onSample;
};

struct AnimatorCondition {
  enum class Kind { Trigger, IsTrue, IsFalse };
  Kind kind = Kind::Trigger;
  std::string parameter;

  static AnimatorCondition Trigger(std::string name) { return {Kind::Trigger, std::move(name)}; }
  static AnimatorCondition IsTrue(std::string name) { return {Kind::IsTrue, std::move(name)}; }
  static AnimatorCondition IsFalse(std::string name) { return {Kind::IsFalse, std::move(name)}; }
};

struct AnimatorTransition {
  std::string from;  // a state's name; empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold; the triggers used are consumed
  // Waits until the source state has played this much of its clip (1 = to its end); none: at once.
  std::optional<float> exitTime;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: an empty state that holds the pose
  float speed = 1.0f;
};

struct AnimatorController {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // checked in this order, one taken per frame
  std::string defaultState;                     // empty: the first state

  const AnimatorState* Find(const std::string& name) const;
  const AnimatorState* Default() const;
};

}  // namespace engine
