#pragma once
// The tween runner: owns every top-level tween, sequence and delayed call of a World and advances
// them in FramePhase::Tweens (after Update and the routines). It lives as long as its World; get it
// with Tweens(world), which adds it on first use. A tween bound to a target dies silently (no
// callback at all) with that target, so no callback of a destroyed object ever runs.
//
//   Tweens(world).Move(rocket->transform(), {0, 5, 0}, 1.0f).SetEase(Ease::InOutSine);
//   After(world, 2.0f, [this] { ShowReward(); }, false, this);
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/World.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class MeshRenderer;

enum class RotateMode {
  Fast,       // each angle turns the short way, at most half a turn
  FullTurns,  // the angles as given: 360 more is a full extra turn
};

class TweenSystem final : public FrameSystem {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem() override;

  void RunPhase(World& world, FramePhase phase) override;
  void OnObjectDestroyed(GameObject& go) override;

  // --- transforms. Each tween writes to the transform's object and dies with it; that object is
  // also a key for KillTweensOf. SetTarget on the handle adds another key (the tween then also
  // dies with that one) and never lets the tween outlive the transform.
  TweenHandle Move(Transform& t, glm::vec3 end, float duration);
  TweenHandle MoveLocal(Transform& t, glm::vec3 end, float duration);
  TweenHandle Rotate(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
  TweenHandle RotateLocal(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
  TweenHandle Scale(Transform& t, glm::vec3 end, float duration);  // local scale
  TweenHandle Scale(Transform& t, float end, float duration);
  // Local position, local Euler degrees, local scale. vibrato: swings over the punch; elasticity
  // 0..1: how far each swing goes back past the start.
  TweenHandle PunchPosition(Transform& t, glm::vec3 strength, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
  TweenHandle PunchRotation(Transform& t, glm::vec3 strength, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
  TweenHandle PunchScale(Transform& t, glm::vec3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);
  // vibrato: offsets per second; randomness: degrees a new direction may stray from straight back.
  TweenHandle ShakePosition(Transform& t, glm::vec3 strength, float duration, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
  TweenHandle ShakeRotation(Transform& t, glm::vec3 strength, float duration, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
  TweenHandle ShakeScale(Transform& t, glm::vec3 strength, float duration, int vibrato = 10, float randomness = 90.0f,
                         bool fadeOut = true);

  // --- looks: the renderer's colour override; written to and dying with the renderer
  TweenHandle Color(MeshRenderer& r, glm::vec4 end, float duration);
  TweenHandle Fade(MeshRenderer& r, float alpha, float duration);

  // --- values through a getter and a setter (UI images, labels, anything). Set a target with
  // SetTarget(owner) so the tween dies with whatever the getter and setter touch.
  TweenHandle Color(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end, float duration);
  // Only the alpha moves, so a colour tween can run beside it.
  TweenHandle Fade(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float alpha, float duration);
  // Image fill: kept in [0, 1] even through overshooting eases.
  TweenHandle Fill(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  TweenHandle AnchoredPosition(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                               float duration);
  // float, int, vec2, vec3 or vec4, taken from the type of end.
  template <TweenValue T>
  TweenHandle To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set, T end,
                 float duration) {
    return Add(std::make_shared<ValueTween<T>>(world_, std::move(get), std::move(set), end, duration));
  }

  // --- sequences and delayed calls
  SequenceHandle Sequence();
  // Calls fn once after the seconds (game time, or real time); never if owner is destroyed first.
  // An empty owner means none; an owner already destroyed drops the call (an empty handle).
  // SetLoops on the handle repeats the call.
  TweenHandle After(float seconds, std::function<void()> fn, bool realTime = false, const Ref<Object>& owner = {});

  // --- killing and queries. Only top-level tweens and sequences count: a tween inside a
  // sequence goes with its sequence. A component target also counts as its object's.
  int KillTweensOf(const Object* target, bool complete = false);
  int KillTweensOf(const Transform& t, bool complete = false);
  int KillById(int id, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Object* target) const;
  int ActiveCount() const;

 private:
  template <class T>
  TweenHandle Add(std::shared_ptr<T> tween) {
    active_.push_back(tween);
    return TweenHandle(std::weak_ptr<Tween>(active_.back()));
  }
  TweenHandle AddOnTransform(std::shared_ptr<Tween> tween, Transform& t);
  template <class Match>
  int KillMatching(Match&& match, bool complete);

  World& world_;
  std::vector<std::shared_ptr<Tween>> active_;  // swept of dead and nested tweens after each pass
  std::vector<std::shared_ptr<Tween>> graveyard_;
};

// The world's TweenSystem, added to FramePhase::Tweens on first use.
TweenSystem& Tweens(World& world);

// Delayed call; see TweenSystem::After.
TweenHandle After(World& world, float seconds, std::function<void()> fn, bool realTime = false,
                  const Ref<Object>& owner = {});

}  // namespace engine
