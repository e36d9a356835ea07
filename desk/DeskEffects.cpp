/*
 * Sets up the desk's particle systems and the lid animation in code. The two bursts share one
 * recipe and differ in count, colour, speed and life, while the glow and the flame emit at a
 * steady rate. The animator controller is built on first use and shared, and its clips find the
 * lid by name, so the animator has to sit on the object that has the lid as its child.
 */
#include "desk/DeskEffects.h"

#include "engine/Gradient.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace Quillmark::Desk {

namespace {

// Sized for a module about one unit tall seen from the level camera: a burst reads at a glance
// and is gone before the merged module has grown back in (0.3 s).
engine::ParticleSystem* AddOneShot(engine::GameObject* go, int count, glm::vec4 color, float speed, float life) {
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = life;
  // No steady emission: all the particles come from the single burst at time zero.
  ps->rateOverTime = 0.0f;
  ps->bursts = {engine::ParticleBurst{.time = 0.0f, .count = count}};
  // Lifetimes are spread so the burst thins out instead of vanishing at once. A life of 0.5 gives
  // particles of 0.3 to 0.5 seconds, and none outlasts `life`.
  ps->startLifetime = {life * 0.6f, life};
  ps->startSpeed = {speed * 0.5f, speed};
  ps->startSize = {0.08f, 0.16f};
  ps->startColor = color;
  ps->gravityModifier = 0.15f;
  ps->shape.kind = engine::ParticleShapeKind::Sphere;
  ps->shape.radius = 0.2f;
  // Alpha falls to zero over each particle's life, so it fades out rather than popping.
  ps->colorOverLifetime = engine::Gradient::Between(glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  return ps;
}

std::shared_ptr<engine::AnimationClip> LidSwing(const char* name, float from, float to) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->duration = 0.35f;
  engine::AnimationTrack swing;
  // The track is bound by this name. If the lid object is called anything else, the clip has
  // nothing to move.
  swing.path = kCrateLidName;
  swing.property = engine::AnimatedProperty::LocalEulerAngles;
  // The swing turns about x only. OutBack carries the lid a little past its end angle before it
  // settles there, both when opening and when closing.
  swing.keys = {engine::AnimationKey::At(0.0f, glm::vec3(from, 0.0f, 0.0f)),
                engine::AnimationKey::At(clip->duration, glm::vec3(to, 0.0f, 0.0f), engine::Ease::OutBack)};
  clip->tracks.push_back(std::move(swing));
  return clip;
}

}  // namespace

engine::ParticleSystem* AddMergeBurst(engine::GameObject* go) {
  return AddOneShot(go, 24, {1.0f, 0.9f, 0.45f, 1.0f}, 3.0f, 0.5f);
}

engine::ParticleSystem* AddLandBurst(engine::GameObject* go) {
  return AddOneShot(go, 14, {0.85f, 0.95f, 1.0f, 1.0f}, 1.8f, 0.4f);
}

engine::ParticleSystem* AddPreFireGlow(engine::GameObject* go) {
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  // With lives of 0.25 to 0.4 seconds, 18 a second keeps about six particles alive, a faint glow.
  ps->rateOverTime = 18.0f;
  ps->startLifetime = {0.25f, 0.4f};
  ps->startSpeed = {0.3f, 0.6f};
  ps->startSize = {0.1f, 0.18f};
  ps->startColor = {0.55f, 0.8f, 1.0f, 0.8f};
  ps->shape.kind = engine::ParticleShapeKind::Cone;
  ps->shape.radius = 0.08f;
  ps->shape.angle = 15.0f;
  ps->colorOverLifetime = engine::Gradient::Between(glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  return ps;
}

engine::ParticleSystem* AddPostFireFlame(engine::GameObject* go) {
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  // About 24 particles are alive at a time (60 a second for 0.4 seconds on average), dense enough
  // to read as one flame.
  ps->rateOverTime = 60.0f;
  ps->startLifetime = {0.3f, 0.5f};
  ps->startSpeed = {3.0f, 5.0f};
  ps->startSize = {0.18f, 0.3f};
  ps->startColor = {1.0f, 0.7f, 0.25f, 1.0f};
  // Emitted particles stay where they are in the world, so a climbing rocket leaves its flame
  // trailing behind instead of dragging it along.
  ps->simulationSpace = engine::ParticleSpace::World;
  ps->shape.kind = engine::ParticleShapeKind::Cone;
  ps->shape.radius = 0.1f;
  ps->shape.angle = 10.0f;
  ps->colorOverLifetime = engine::Gradient::Between({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.2f, 0.1f, 0.0f});
  return ps;
}

std::shared_ptr<const engine::AnimatorController> DeskAnimatorController() {
  // Built once, on the first call, and const from then on because every desk's animator points at
  // the same object.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    // The lid swings up by 110 degrees: open far enough that a module rising out of the crate
    // clears it.
    c->states = {{"Closed", nullptr},
                 {"Open", LidSwing("Open", 0.0f, -110.0f)},
                 {"Opened", nullptr},
                 {"Close", LidSwing("Close", -110.0f, 0.0f)}};
    // The triggers lead out of the resting states only: "Open" from "Closed" and "Close" from
    // "Opened". The swings carry no condition and move on at 1.0, the end of their clip, so a
    // swing is not cut short halfway.
    c->transitions = {
        {"Closed", "Open", {engine::AnimatorCondition::Trigger("Open")}},
        {"Open", "Opened", {}, 1.0f},
        {"Opened", "Close", {engine::AnimatorCondition::Trigger("Close")}},
        {"Close", "Closed", {}, 1.0f},
    };
    c->defaultState = "Closed";
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

engine::Animator* AddDeskAnimator(engine::GameObject* go) {
  auto* animator = go->AddComponent<engine::Animator>();
  animator->controller = DeskAnimatorController();
  return animator;
}

}  // namespace Quillmark::Desk
