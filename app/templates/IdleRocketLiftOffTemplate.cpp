/*
 * Builds the idle rocket's lift-off and landing show: a switched-off root with its controller, and
 * below it a rocket parent that carries the animator, the event relay and two confetti emitters.
 * The animator's clips move the rocket and fire named events at set times. Each confetti listens
 * to the animator for its own event name, while the relay holds a pointer to the show's
 * controller. The state machine is built once and shared by every rocket made here, so it must
 * stay free of anything belonging to one instance.
 */
#include "app/templates/IdleRocketLiftOffTemplate.h"

#include <string>

#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "world/IdleBoosterConfetti.h"
#include "world/IdleFuelConfetti.h"
#include "world/IdleRocketLiftOffController.h"
#include "world/RocketParentAnimator.h"

namespace app::templates {

namespace {

using Quillmark::IdleRocketLiftOffController;
using Quillmark::RocketParentAnimator;

constexpr const char* kOnPadState = "OnPad";
// The confetti's own clip events, beside the controller's three.
constexpr const char* kBoosterConfettiEvent = "BoosterConfetti";
constexpr const char* kFuelConfettiEvent = "FuelConfetti";

// Makes a clip with a single local-position track. Key and event times are seconds within
// `duration`.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float duration, std::vector<engine::AnimationKey> keys,
                                            std::vector<engine::AnimationEvent> events) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->duration = duration;
  clip->tracks.push_back({.path = "", .property = engine::AnimatedProperty::LocalPosition, .keys = std::move(keys)});
  clip->events = std::move(events);
  return clip;
}

// With a zero rate, the particles come from the one burst of 40 when the system is played. They
// are simulated in world space, so they stay behind instead of travelling with the moving rocket.
engine::ParticleSystem* AddConfetti(engine::GameObject* go, glm::vec4 color) {
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 0.5f;
  ps->rateOverTime = 0.0f;
  ps->bursts = {engine::ParticleBurst{.time = 0.0f, .count = 40}};
  ps->startLifetime = {0.8f, 1.4f};
  ps->startSpeed = {2.0f, 4.5f};
  ps->startSize = {0.08f, 0.16f};
  ps->startColor = color;
  ps->gravityModifier = 0.35f;
  ps->shape.kind = engine::ParticleShapeKind::Cone;
  ps->shape.radius = 0.6f;
  ps->shape.angle = 55.0f;
  ps->simulationSpace = engine::ParticleSpace::World;
  return ps;
}

// `Confetti` must have a `ps` field and a Play() method.
template <class Confetti>
void AddConfettiObject(engine::World& w, engine::GameObject* parent, const char* name, glm::vec4 color,
                       engine::Animator* animator, const char* eventName) {
  engine::GameObject* go = w.CreateObject(name, &parent->transform());
  auto* confetti = go->AddComponent<Confetti>();
  confetti->ps = AddConfetti(go, color);
  engine::Ref<Confetti> ref(confetti);
  // A copy owned by the handler, so the handler does not depend on how long the caller's pointer
  // stays valid.
  const std::string wanted = eventName;
  animator->onEvent.Add(
      [ref, wanted](const std::string& event) {
        // Every listener gets all of the animator's events, hence the name check. The reference is
        // tested first because the confetti may be gone by then.
        if (ref && event == wanted) ref->Play();
      },
      confetti);
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> IdleRocketAnimatorController() {
  // Built on the first call and kept for the whole process; it is const because all animators
  // share it.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    using engine::AnimationKey;
    using engine::Ease;
    const glm::vec3 pad(0.0f);
    const glm::vec3 hover(0.0f, 0.8f, 0.0f);
    const glm::vec3 away(0.0f, kIdleRocketClimb, 0.0f);
    const glm::vec3 nearPad(0.0f, 1.2f, 0.0f);
    // The moment in the landing clip when the rocket reaches `nearPad`. The key and the booster
    // event both use it, so they stay in step when the timings change. It must fall between 0 and
    // kIdleLandingSeconds to keep the keys in order.
    const float touch = kIdleLandingSeconds - kIdleSputterFromPad;
    auto c = std::make_shared<engine::AnimatorController>();
    c->states.push_back({kOnPadState, Clip(kOnPadState, 0.1f, {AnimationKey::At(0.0f, pad)}, {}), 1.0f});
    // Starts at the pad, where the OnPad clip holds the rocket, so there is no jump. It rises to
    // 0.8 in the first 0.6 seconds, then speeds up to the full climb; kIdleLiftOffSeconds must
    // therefore be more than 0.6.
    c->states.push_back({IdleRocketLiftOffController::kLiftOffState,
                         Clip(IdleRocketLiftOffController::kLiftOffState, kIdleLiftOffSeconds,
                              {AnimationKey::At(0.0f, pad), AnimationKey::At(0.6f, hover, Ease::OutQuad),
                               AnimationKey::At(kIdleLiftOffSeconds, away, Ease::InCubic)},
                              {{0.0f, RocketParentAnimator::kStartAnim}, {0.05f, kBoosterConfettiEvent}}),
                         1.0f});
    // Starts at the height where the lift-off ended, slows down to 1.2 above the pad, then
    // settles. The last two events share the time of the final key, so they belong to the
    // touchdown.
    c->states.push_back({IdleRocketLiftOffController::kLandingState,
                         Clip(IdleRocketLiftOffController::kLandingState, kIdleLandingSeconds,
                              {AnimationKey::At(0.0f, away), AnimationKey::At(touch, nearPad, Ease::OutCubic),
                               AnimationKey::At(kIdleLandingSeconds, pad, Ease::OutQuad)},
                              {{touch, RocketParentAnimator::kStartLandingBoosterParticle},
                               {kIdleLandingSeconds, RocketParentAnimator::kStopLandingBoosterParticle},
                               {kIdleLandingSeconds, kFuelConfettiEvent}}),
                         1.0f});
    c->defaultState = kOnPadState;
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

IdleRocketLiftOffController* BuildIdleRocketLiftOff(engine::World& w, engine::Transform* parent) {
  engine::GameObject* root = w.CreateObject(kIdleRocketLiftOff, parent);
  // Switched off before anything is added to it, and returned that way; nothing in this function
  // turns it on.
  root->SetActive(false);
  auto* show = root->AddComponent<IdleRocketLiftOffController>();

  engine::GameObject* rocketParent = w.CreateObject(kIdleRocketParent, &root->transform());
  auto* animator = rocketParent->AddComponent<engine::Animator>();
  animator->controller = IdleRocketAnimatorController();
  auto* relay = rocketParent->AddComponent<RocketParentAnimator>();
  relay->idleRocketLiftOffController = show;
  // The animator has to exist by now, since this subscribes the confetti to its events.
  AddConfettiObject<Quillmark::IdleBoosterConfetti>(w, rocketParent, "BoosterConfetti", {1.0f, 0.8f, 0.2f, 1.0f},
                                                    animator, kBoosterConfettiEvent);
  AddConfettiObject<Quillmark::IdleFuelConfetti>(w, rocketParent, "FuelConfetti", {0.4f, 0.9f, 1.0f, 1.0f}, animator,
                                                 kFuelConfettiEvent);

  // The controller is made first because the relay needs it, so its own links to the rocket can
  // only be filled in here.
  show->animator = animator;
  show->insRocketParent = rocketParent;
  return show;
}

}  // namespace app::templates
