/*
 * Supplies one animator controller, built on the first call and shared by later callers, whose
 * single clip shakes and tints a button until its end values match its start.
 */
#include "app/kit/NotReadyAnimation.h"

#include <glm/glm.hpp>

#include "engine/animation/AnimationClip.h"

namespace app::ui {

std::shared_ptr<const engine::AnimatorController> NotReadyController() {
  // Made once: every button shares the same read-only controller.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    using engine::AnimatedProperty;
    using engine::AnimationKey;
    constexpr float kSeconds = 0.6f;  // long enough to read, short enough to tap again
    constexpr float kSwing = 24.0f;   // reference units either side
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "NotReady";
    clip->duration = kSeconds;
    // With a swing of 24 the offsets run 0, -24, 24, -14.4, 7.2, 0, at 0, 0.09, 0.21, 0.33, 0.45
    // and 0.6 seconds. The first and last keys must stay zero, or the button would jump.
    engine::AnimationTrack shake{"", AnimatedProperty::AnchoredPosition, {}, true};
    shake.keys = {AnimationKey::At(0.0f, glm::vec2(0)),
                  AnimationKey::At(kSeconds * 0.15f, glm::vec2(-kSwing, 0)),
                  AnimationKey::At(kSeconds * 0.35f, glm::vec2(kSwing, 0)),
                  AnimationKey::At(kSeconds * 0.55f, glm::vec2(-kSwing * 0.6f, 0)),
                  AnimationKey::At(kSeconds * 0.75f, glm::vec2(kSwing * 0.3f, 0)),
                  AnimationKey::At(kSeconds, glm::vec2(0))};
    engine::AnimationTrack flash{"", AnimatedProperty::Color, {}, true};
    // White is the neutral tint at both ends. The red peaks at 0.18 seconds, where green and blue
    // drop to a quarter.
    flash.keys = {AnimationKey::At(0.0f, glm::vec4(1)),
                  AnimationKey::At(kSeconds * 0.3f, glm::vec4(1, 0.25f, 0.25f, 1)),
                  AnimationKey::At(kSeconds, glm::vec4(1))};
    clip->tracks = {shake, flash};
    auto c = std::make_shared<engine::AnimatorController>();
    // Idle has no clip, so nothing is animated there. The way back from NotReady has no condition
    // and needs no second trigger.
    c->states = {{"Idle", nullptr}, {"NotReady", clip}};
    c->transitions = {{"", "NotReady", {engine::AnimatorCondition::Trigger("NotReady")}},
                      {"NotReady", "Idle", {}, 1.0f}};
    return c;
  }();
  return controller;
}

}  // namespace app::ui
