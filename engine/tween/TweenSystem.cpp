/*
 * Creates tweens, sequences and delayed calls, keeps them in active_ and advances them once per
 * frame. The factory methods wrap a transform, a renderer or a getter and setter in a tween,
 * append it and hand back a weak handle. Kills only mark a tween as dead; the sweep at the end of
 * RunPhase is what takes entries out of the list. Callbacks may therefore create or kill tweens
 * during a pass, and code that walks active_ has to skip dead and nested entries.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/render/Looks.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
namespace {

// A callback after a wait: a tween with no value, calling at the end of every loop.
class DelayedCall final : public Tween {
 public:
  DelayedCall(World& world, float seconds, std::function<void()> fn) : Tween(world, seconds), fn_(std::move(fn)) {
    SetEase(Ease::Linear);
  }

 protected:
  void Render(float, int) override {}
  // fn_ is called in place and kept, because a looping call needs it again at the end of the next
  // loop.
  void StepCompleted() override {
    if (fn_) World::Guard("delayed call", [&] { fn_(); });
  }

 private:
  std::function<void()> fn_;
};

}  // namespace

TweenSystem::TweenSystem(World& world) : world_(world) {
  active_.reserve(256);  // a busy flight runs a few hundred; growing past this is fine
  graveyard_.reserve(64);
}

TweenSystem::~TweenSystem() = default;

// The phase argument is ignored, since Tweens() registers the system for a single phase.
void TweenSystem::RunPhase(World& world, FramePhase) {
  // Game time as Time::time counts it, real time as the clock does (the same clock real-time
  // routine waits read).
  const double gameDt = world.time.deltaTime;
  const double realDt = world.time.unscaledDeltaSeconds;
  // Tweens made during the pass wait for the next frame; the index keeps working as the vector grows.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = active_[i].get();  // lives until the sweep below, whatever the callbacks do
    // An earlier callback in this same pass may have killed this tween or put it into a sequence.
    if (t->killed() || t->nested()) continue;
    // Checked right before the advance, so a target lost through an earlier tween's callback is
    // noticed before this one writes to it.
    if (t->TargetLost()) {
      t->KillSilently();
      continue;
    }
    // The clock is chosen anew each frame. Tweens inside a sequence follow the sequence's clock,
    // as they are positioned by it and not advanced here.
    World::Guard("tween", [&] { t->Advance(t->realTime() ? realDt : gameDt); });
  }
  // Dead tweens are freed only once the list is whole again: freeing one frees its lambdas'
  // captures, and those may reach back into the system.
  size_t kept = 0;
  // Runs over the full size, not count, so that tweens made during the pass are kept too. With A,
  // dead B and C, A stays in place, B goes to the graveyard and C moves to index 1, leaving kept
  // at 2.
  for (size_t i = 0; i < active_.size(); ++i) {
    if (active_[i]->killed() || active_[i]->nested())
      graveyard_.push_back(std::move(active_[i]));
    else if (kept++ != i)
      active_[kept - 1] = std::move(active_[i]);
  }
  // Cuts off the tail, whose pointers have been moved away.
  active_.resize(kept);
  // For a nested tween this releases only the system's reference; its sequence still holds one.
  // clear() keeps the capacity for the next frame.
  graveyard_.clear();
}

// Silent kills run no callbacks, so nothing can grow active_ during this loop. Nested tweens are
// covered by their sequence, whose DependsOn asks them in turn.
void TweenSystem::OnObjectDestroyed(GameObject& go) {
  for (auto& t : active_)
    if (!t->killed() && !t->nested() && t->DependsOn(go)) t->KillSilently();
}

// The getters and setters of transform tweens hold a raw Transform pointer. This binding is what
// ends the tween along with the object, so transform tweens must be added through here and not
// through Add alone.
TweenHandle TweenSystem::AddOnTransform(std::shared_ptr<Tween> tween, Transform& t) {
  tween->SetWritesTo(t.gameObject());
  return Add(std::move(tween));
}

// The getter is first read when the tween starts, so after a delay the move begins from wherever
// the transform is by then.
TweenHandle TweenSystem::Move(Transform& t, glm::vec3 end, float duration) {
  Transform* p = &t;
  return AddOnTransform(
      std::make_shared<ValueTween<glm::vec3>>(
          world_, [p] { return p->position(); }, [p](glm::vec3 v) { p->SetPosition(v); }, end, duration),
      t);
}

TweenHandle TweenSystem::MoveLocal(Transform& t, glm::vec3 end, float duration) {
  Transform* p = &t;
  return AddOnTransform(
      std::make_shared<ValueTween<glm::vec3>>(
          world_, [p] { return p->localPosition; }, [p](glm::vec3 v) { p->localPosition = v; }, end, duration),
      t);
}

TweenHandle TweenSystem::Rotate(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
  Transform* p = &t;
  auto tween = std::make_shared<ValueTween<glm::vec3>>(
      world_, [p] { return p->eulerAngles(); }, [p](glm::vec3 v) { p->SetEulerAngles(v); }, eulerDegrees, duration);
  // With Fast, going from 350 to 10 degrees turns forward by 20; with FullTurns it turns back by
  // 340.
  tween->SetShortestAngles(mode == RotateMode::Fast);
  return AddOnTransform(std::move(tween), t);
}

TweenHandle TweenSystem::RotateLocal(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
  Transform* p = &t;
  auto tween = std::make_shared<ValueTween<glm::vec3>>(
      world_, [p] { return p->localEulerAngles(); }, [p](glm::vec3 v) { p->SetLocalEulerAngles(v); }, eulerDegrees,
      duration);
  tween->SetShortestAngles(mode == RotateMode::Fast);
  return AddOnTransform(std::move(tween), t);
}

TweenHandle TweenSystem::Scale(Transform& t, glm::vec3 end, float duration) {
  Transform* p = &t;
  return AddOnTransform(
      std::make_shared<ValueTween<glm::vec3>>(
          world_, [p] { return p->localScale; }, [p](glm::vec3 v) { p->localScale = v; }, end, duration),
      t);
}

TweenHandle TweenSystem::Scale(Transform& t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }

// Punches and shakes get the transform and the part to move instead of a getter and setter, but
// are bound to the object in the same way.
TweenHandle TweenSystem::PunchPosition(Transform& t, glm::vec3 strength, float duration, int vibrato,
                                       float elasticity) {
  return AddOnTransform(
      std::make_shared<PunchTween>(world_, t, TransformPart::Position, strength, duration, vibrato, elasticity), t);
}

TweenHandle TweenSystem::PunchRotation(Transform& t, glm::vec3 strength, float duration, int vibrato,
                                       float elasticity) {
  return AddOnTransform(
      std::make_shared<PunchTween>(world_, t, TransformPart::Rotation, strength, duration, vibrato, elasticity), t);
}

TweenHandle TweenSystem::PunchScale(Transform& t, glm::vec3 strength, float duration, int vibrato, float elasticity) {
  return AddOnTransform(
      std::make_shared<PunchTween>(world_, t, TransformPart::Scale, strength, duration, vibrato, elasticity), t);
}

TweenHandle TweenSystem::ShakePosition(Transform& t, glm::vec3 strength, float duration, int vibrato, float randomness,
                                       bool fadeOut) {
  return AddOnTransform(std::make_shared<ShakeTween>(world_, t, TransformPart::Position, strength, duration, vibrato,
                                                     randomness, fadeOut),
                        t);
}

TweenHandle TweenSystem::ShakeRotation(Transform& t, glm::vec3 strength, float duration, int vibrato, float randomness,
                                       bool fadeOut) {
  return AddOnTransform(std::make_shared<ShakeTween>(world_, t, TransformPart::Rotation, strength, duration, vibrato,
                                                     randomness, fadeOut),
                        t);
}

TweenHandle TweenSystem::ShakeScale(Transform& t, glm::vec3 strength, float duration, int vibrato, float randomness,
                                    bool fadeOut) {
  return AddOnTransform(
      std::make_shared<ShakeTween>(world_, t, TransformPart::Scale, strength, duration, vibrato, randomness, fadeOut),
      t);
}

TweenHandle TweenSystem::Color(MeshRenderer& r, glm::vec4 end, float duration) {
  MeshRenderer* p = &r;
  auto h = Color([p] { return p->color(); }, [p](glm::vec4 c) { p->colorOverride = c; }, end, duration);
  // The value overload returns only a handle, so the renderer is bound afterwards. The tween was
  // just added and has not run yet, so it cannot write before it is bound.
  if (auto t = h.Live()) t->SetWritesTo(p);
  return h;
}

TweenHandle TweenSystem::Fade(MeshRenderer& r, float alpha, float duration) {
  MeshRenderer* p = &r;
  auto h = Fade([p] { return p->color(); }, [p](glm::vec4 c) { p->colorOverride = c; }, alpha, duration);
  if (auto t = h.Live()) t->SetWritesTo(p);
  return h;
}

TweenHandle TweenSystem::Color(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
                               float duration) {
  return To<glm::vec4>(std::move(get), std::move(set), end, duration);
}

// get is copied into both lambdas because the getter and the setter each need it. Without one, the
// fade starts from alpha 1 and writes onto white.
TweenHandle TweenSystem::Fade(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float alpha,
                              float duration) {
  // The colour is read again every frame so that only its alpha is this tween's.
  auto getter = [get] { return get ? get().a : 1.0f; };
  // If a colour tween has just set (1, 0, 0, 0.8) and the fade is at 0.3, this writes (1, 0, 0,
  // 0.3).
  auto setter = [get, set](float a) {
    glm::vec4 c = get ? get() : glm::vec4(1.0f);
    c.a = a;
    if (set) set(c);
  };
  return To<float>(std::move(getter), std::move(setter), alpha, duration);
}

TweenHandle TweenSystem::Fill(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  auto setter = [set = std::move(set)](float v) {
    if (set) set(std::clamp(v, 0.0f, 1.0f));
  };
  return To<float>(std::move(get), std::move(setter), end, duration);
}

TweenHandle TweenSystem::AnchoredPosition(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                                          glm::vec2 end, float duration) {
  return To<glm::vec2>(std::move(get), std::move(set), end, duration);
}

// Does not use Add, which would return a plain TweenHandle without the methods that build the
// timeline.
SequenceHandle TweenSystem::Sequence() {
  auto s = std::make_shared<TweenSequence>(world_);
  active_.push_back(s);
  return SequenceHandle(std::weak_ptr<Tween>(active_.back()));
}

TweenHandle TweenSystem::After(float seconds, std::function<void()> fn, bool realTime, const Ref<Object>& owner) {
  // An owner that was given and is already gone means the call is for nobody: it is dropped.
  if (owner.Expired()) return {};
  auto call = std::make_shared<DelayedCall>(world_, seconds, std::move(fn));
  call->SetRealTime(realTime);
  // An empty owner gives null here and leaves the call unbound. SetWritesTo leaves the SetTarget
  // key free for the caller to set on the handle.
  if (Object* o = owner.Get()) call->SetWritesTo(o);
  return Add(std::move(call));
}

// Shared by the kill methods: ends each live top-level tween that match accepts and returns how
// many there were.
template <class Match>
int TweenSystem::KillMatching(Match&& match, bool complete) {
  int killed = 0;
  // Kill callbacks may make tweens; those are new and stay.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, not a reference: a kill callback that makes a tween can reallocate active_ and would
    // leave a reference dangling.
    std::shared_ptr<Tween> t = active_[i];
    // killed() is tested at each turn because an earlier callback may already have ended this
    // tween; it is then not counted.
    if (t->killed() || t->nested() || !match(*t)) continue;
    ++killed;
    if (complete)
      t->Complete();
    else
      t->Kill();
  }
  return killed;
}

int TweenSystem::KillTweensOf(const Object* target, bool complete) {
  if (!target) return 0;
  return KillMatching([target](const Tween& t) { return t.Targets(target); }, complete);
}

int TweenSystem::KillTweensOf(const Transform& t, bool complete) { return KillTweensOf(t.gameObject(), complete); }

// Ids need not be unique; each live top-level tween with this id is ended and counted.
int TweenSystem::KillById(int id, bool complete) {
  return KillMatching([id](const Tween& t) { return t.id() == id; }, complete);
}

// A sequence counts as one, however many tweens it holds. Tweens made by kill callbacks survive
// the call.
int TweenSystem::KillAll(bool complete) {
  return KillMatching([](const Tween&) { return true; }, complete);
}

// Paused tweens and those still in their delay count as well; only dead and nested ones are left
// out.
bool TweenSystem::IsTweening(const Object* target) const {
  return std::any_of(active_.begin(), active_.end(), [target](const std::shared_ptr<Tween>& t) {
    return !t->killed() && !t->nested() && t->Targets(target);
  });
}

// Counts instead of using active_.size(), which includes dead and nested entries until the next
// sweep.
int TweenSystem::ActiveCount() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(),
                                        [](const std::shared_ptr<Tween>& t) { return !t->killed() && !t->nested(); }));
}

TweenSystem& Tweens(World& world) {
  if (auto* s = world.GetSystem<TweenSystem>()) return *s;
  return world.AddOwnedSystem<TweenSystem>({FramePhase::Tweens}, world);
}

TweenHandle After(World& world, float seconds, std::function<void()> fn, bool realTime, const Ref<Object>& owner) {
  return Tweens(world).After(seconds, std::move(fn), realTime, owner);
}

}  // namespace engine
