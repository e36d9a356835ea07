/*
 * Moves an animator through its controller's states and writes the current clip's values onto
 * transforms, renderers and UI graphics. Enter records the starting values of the clip's relative
 * tracks, and Leave writes them back before another state takes over. Step runs the rest in a
 * fixed order: controller change, one transition, time, events, then Sample. Event handlers can
 * call back into the animator in the middle of a step, so the code after an event checks that the
 * state is still the one it began with.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/render/Looks.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A frame that spans more loops of a short clip than this raises only the latest loops' events.
constexpr int kMaxLoopsPerStep = 64;

// currentStateName returns a reference, so the answer for no state has to outlive the call.
const std::string kNoState;

}  // namespace

// ---------------------------------------------------------------- data

glm::vec4 AnimationTrack::Evaluate(float t) const {
  if (keys.empty()) return glm::vec4(0.0f);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Relies on keys sorted by time; the two returns above guarantee a key on both sides of t. Keys
  // at 0 and 2 with t = 0.5 give u = 0.25, shaped by the later key's ease. Where two keys share a
  // time, the second one wins from that time on, which makes a jump.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimationKey& k) { return v < k.time; });
  const AnimationKey& a = *(next - 1);
  const AnimationKey& b = *next;
  const float span = b.time - a.time;
  const float u = span > 0.0f ? (t - a.time) / span : 1.0f;
  return glm::mix(a.value, b.value, ApplyEase(b.ease, u));
}

const AnimatorState* AnimatorController::Find(const std::string& name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorState* AnimatorController::Default() const {
  if (!defaultState.empty()) return Find(defaultState);
  return states.empty() ? nullptr : &states.front();
}

// ---------------------------------------------------------------- parameters

void Animator::SetTrigger(const std::string& name) {
  if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

bool Animator::IsTriggerSet(const std::string& name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::SetBool(const std::string& name, bool value) {
  for (auto& [n, v] : bools_)
    if (n == name) {
      v = value;
      return;
    }
  bools_.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
  for (const auto& [n, v] : bools_)
    if (n == name) return v;
  return false;
}

// ---------------------------------------------------------------- states

const std::string& Animator::currentStateName() const { return state_ ? state_->name : kNoState; }

float Animator::normalizedTime() const {
  const AnimationClip* clip = state_ ? state_->clip.get() : nullptr;
  // Without a usable duration the state counts as finished, so an exit time up to 1 holds at once.
  // After 5 seconds of a 2-second clip, a looping one gives 2.5 and a non-looping one stays at 1.
  if (!clip || clip->duration <= 0.0f) return 1.0f;
  return clip->loop ? time_ / clip->duration : std::min(time_, clip->duration) / clip->duration;
}

bool Animator::Play(const std::string& stateName) {
  const AnimatorState* s = controller ? controller->Find(stateName) : nullptr;
  if (!s) {
    Log().error("Animator on '{}': no state '{}'", gameObject()->name(), stateName);
    return false;
  }
  if (enteredWith_ != controller) {
    Leave();
    enteredWith_ = controller;
  }
  Enter(s);
  return true;
}

void Animator::OnEnable() {
  AnimationSystem::Of(world()).Add(*this);
  enteredWith_ = controller;
  state_ = nullptr;
  if (controller) Enter(controller->Default());
}

void Animator::OnDisable() {
  Leave();
  state_ = nullptr;
  AnimationSystem::Of(world()).Remove(*this);
}

void Animator::Leave() {
  // Relative tracks give back the pose they started from, so an interrupted shake leaves no offset.
  const AnimationClip* clip = state_ ? state_->clip.get() : nullptr;
  if (!clip) return;
  for (size_t i = 0; i < clip->tracks.size() && i < poses_.size(); ++i) {
    const AnimationTrack& track = clip->tracks[i];
    if (!track.relative || !poses_[i].captured) continue;
    if (Transform* t = TargetOf(track)) Write(track, *t, poses_[i].value);
  }
  poses_.clear();
}

void Animator::Enter(const AnimatorState* state) {
  // Leave needs the old state_ and has to run before the captures below, or the new relative
  // tracks would start from a pose still shifted by the old clip.
  Leave();
  state_ = state;
  time_ = 0.0f;
  fresh_ = true;
  const AnimationClip* clip = state_ ? state_->clip.get() : nullptr;
  if (!clip) return;
  poses_.assign(clip->tracks.size(), Pose{});
  for (size_t i = 0; i < clip->tracks.size(); ++i) {
    const AnimationTrack& track = clip->tracks[i];
    if (!track.relative) continue;
    if (Transform* t = TargetOf(track)) poses_[i] = {Read(track, *t), true};
  }
}

// Conditions are joined by "and", together with the exit time if there is one. Triggers are just
// looked at here, so a transition that fails a later check does not use them up.
bool Animator::Holds(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    switch (c.kind) {
      case AnimatorCondition::Kind::Trigger:
        if (!IsTriggerSet(c.parameter)) return false;
        break;
      case AnimatorCondition::Kind::IsTrue:
        if (!GetBool(c.parameter)) return false;
        break;
      case AnimatorCondition::Kind::IsFalse:
        if (GetBool(c.parameter)) return false;
        break;
    }
  }
  if (t.exitTime && normalizedTime() < *t.exitTime) return false;
  return true;
}

bool Animator::TakeTransition() {
  for (const AnimatorTransition& t : enteredWith_->transitions) {
    const bool fromAny = t.from.empty();
    if (!fromAny && (!state_ || t.from != state_->name)) continue;
    const bool hasTrigger = std::any_of(t.conditions.begin(), t.conditions.end(), [](const AnimatorCondition& c) {
      return c.kind == AnimatorCondition::Kind::Trigger;
    });
    // Without a trigger, an any-state transition into the current state would restart it forever.
    if (fromAny && state_ && t.to == state_->name && !hasTrigger) continue;
    if (!Holds(t)) continue;
    const AnimatorState* target = enteredWith_->Find(t.to);
    // Skipped before its triggers are used up, so a later transition on the same trigger can still
    // be taken.
    if (!target) {
      if (!warnedMissing_)
        Log().error("Animator on '{}': transition to unknown state '{}'", gameObject()->name(), t.to);
      warnedMissing_ = true;
      continue;
    }
    for (const AnimatorCondition& c : t.conditions)
      if (c.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(c.parameter);
    Enter(target);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- stepping

float Animator::ClipTime(float stateTime) const {
  const AnimationClip& clip = *state_->clip;
  if (clip.duration <= 0.0f) return 0.0f;
  if (!clip.loop) return std::min(stateTime, clip.duration);
  return std::fmod(stateTime, clip.duration);
}

void Animator::Step(float dt) {
  if (enteredWith_ != controller) {  // a new controller starts over at its default state
    Leave();
    enteredWith_ = controller;
    // Leave ran while enteredWith_ still held the old controller. The pointer is dropped before
    // Enter, whose own Leave would otherwise read a state of a controller that may be gone.
    state_ = nullptr;
    if (controller) Enter(controller->Default());
  }
  if (!enteredWith_ || !state_) return;
  // Exit times are checked against the time reached last frame. With an exit time of 0.9 on a
  // 2-second clip, a state at 1.7 that advances by 0.2 reaches 1.9 now and leaves on the next
  // step.
  TakeTransition();
  if (!state_ || !state_->clip) {
    fresh_ = false;
    if (state_) time_ += std::max(0.0f, dt * speed * state_->speed);
    return;
  }
  // Compared after the events; fresh_ covers what the pointer misses, a handler that entered the
  // same state again.
  const AnimatorState* stepped = state_;
  if (fresh_) {
    fresh_ = false;
    RaiseEvents(0.0f, 0.0f, true);
  } else {
    const float before = time_;
    // The floor at zero keeps a negative speed from running time backwards.
    time_ += std::max(0.0f, dt * speed * state_->speed);
    RaiseEvents(before, time_, false);
  }
  // An event handler may have moved the animator on; the new state shows itself next frame.
  if (state_ == stepped && !fresh_) Sample(ClipTime(time_));
}

void Animator::RaiseEvents(float from, float to, bool includeFrom) {
  const std::shared_ptr<const AnimationClip> clip = state_->clip;  // a handler may change state
  if (clip->events.empty()) return;
  const AnimatorState* state = state_;
  const float d = clip->duration;
  auto raise = [&](float at) {
    for (const AnimationEvent& e : clip->events) {
      if (state_ != state) return;  // a handler left the state: its later events are not raised
      const float t = at + e.time;
      // The start is left out because the step before already raised the events at that time. The
      // first step runs from 0 to 0 and includes it, so that an event at 0 is heard.
      if ((includeFrom ? t >= from : t > from) && t <= to) onEvent.Invoke(e.name);
    }
  };
  if (!clip->loop || d <= 0.0f) {
    raise(0.0f);
    return;
  }
  // Each loop the frame touched, oldest first.
  const int last = static_cast<int>(std::floor(to / d));
  // With a duration of 1, a step from 0.9 to 1.2 covers loops 0 and 1: an event at 0.95 is raised
  // in loop 0, then one at 0.1 as time 1.1 in loop 1. A step from loop 0 to loop 100 begins at
  // loop 36.
  const int first = std::max(static_cast<int>(std::floor(from / d)), last - kMaxLoopsPerStep);
  for (int k = first; k <= last && state_ == state; ++k) raise(static_cast<float>(k) * d);
}

void Animator::Sample(float clipTime) {
  const AnimationClip& clip = *state_->clip;
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    Transform* t = TargetOf(track);
    if (!t) continue;
    glm::vec4 v = track.Evaluate(clipTime);
    if (track.relative && i < poses_.size() && poses_[i].captured) {
      // The base is the value captured on entry, not last frame's, so offsets do not pile up: a
      // base x of 10 and a key of 3 give 13 however many frames pass. Colours multiply, so white
      // leaves the base as it is.
      const glm::vec4 base = poses_[i].value;
      v = track.property == AnimatedProperty::Color ? base * v : base + v;
    }
    Write(track, *t, v);
  }
  if (clip.onSample) clip.onSample(*this, clipTime);
}

// ---------------------------------------------------------------- targets

Transform* Animator::TargetOf(const AnimationTrack& track) {
  // An empty path means the animator's own object. "Panel/Icon" looks for "Panel" among the direct
  // children, then for "Icon" below it; among siblings with the same name the first is taken.
  Transform* t = &transform();
  size_t start = 0;
  while (t && start < track.path.size()) {
    const size_t slash = track.path.find('/', start);
    const size_t end = slash == std::string::npos ? track.path.size() : slash;
    Transform* next = nullptr;
    for (Transform* c : t->children())
      if (c->gameObject()->name().compare(0, std::string::npos, track.path, start, end - start) == 0) {
        next = c;
        break;
      }
    t = next;
    start = end + 1;
  }
  if (!t && !warnedMissing_) {
    Log().warn("Animator on '{}': no object at '{}'", gameObject()->name(), track.path);
    warnedMissing_ = true;
  }
  return t;
}

glm::vec4 Animator::Read(const AnimationTrack& track, Transform& t) const {
  GameObject& go = *t.gameObject();
  switch (track.property) {
    case AnimatedProperty::LocalPosition:
      return glm::vec4(t.localPosition, 0.0f);
    case AnimatedProperty::LocalEulerAngles:
      return glm::vec4(t.localEulerAngles(), 0.0f);
    case AnimatedProperty::LocalScale:
      return glm::vec4(t.localScale, 0.0f);
    case AnimatedProperty::AnchoredPosition:
      if (auto* rt = go.GetComponent<RectTransform>()) return glm::vec4(rt->anchoredPosition, 0.0f, 0.0f);
      return glm::vec4(0.0f);
    case AnimatedProperty::Color:
      // Write checks for the components in this same order, so a restored colour goes back to the
      // component it came from.
      if (auto* r = go.GetComponent<MeshRenderer>()) return r->color();
      if (auto* g = go.GetComponent<Graphic>()) return g->color;
      return glm::vec4(1.0f);
  }
  return glm::vec4(0.0f);
}

void Animator::Write(const AnimationTrack& track, Transform& t, glm::vec4 v) {
  GameObject& go = *t.gameObject();
  switch (track.property) {
    case AnimatedProperty::LocalPosition:
      t.localPosition = glm::vec3(v);
      break;
    case AnimatedProperty::LocalEulerAngles:
      t.SetLocalEulerAngles(glm::vec3(v));
      break;
    case AnimatedProperty::LocalScale:
      t.localScale = glm::vec3(v);
      break;
    case AnimatedProperty::AnchoredPosition:
      if (auto* rt = go.GetComponent<RectTransform>()) rt->anchoredPosition = glm::vec2(v);
      break;
    case AnimatedProperty::Color:
      if (auto* r = go.GetComponent<MeshRenderer>())
        r->colorOverride = v;
      else if (auto* g = go.GetComponent<Graphic>())
        g->color = v;
      break;
  }
}

}  // namespace engine
