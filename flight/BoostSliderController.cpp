/*
 * Turns a held press into a boost through a fill tween: the press grows the panel and fills the
 * bar, the tween's completion calls Activate, and the release calls Deactivate and drains the bar.
 * Three flags steer this: _isLifted lets presses fill, _isBoost keeps a repeated start or end from
 * raising OnBoost again, and _isBoostDisabled, which nothing here resets, closes the control for
 * the flight. The fill and drain share one handle, so each press or release must kill the running
 * tween before starting its own. Tween callbacks hold Refs and test them, because the objects may
 * be gone when they run.
 */
#include "flight/BoostSliderController.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/RemoteVariableSO.h"
#include "core/audio/AudioManager.h"
#include "engine/Mathf.h"
#include "engine/World.h"
#include "engine/render/Looks.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flight/CameraController.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"

namespace Quillmark {

using Core::EventManager;

namespace {

AudioManager* Audio() { return AudioManager::Instance(); }

}  // namespace

// With nothing wired the switch reads on and the planet reads 0, so the answer is false and
// lift-off alone unlocks the control.
bool BoostSliderController::WaitsForSpeedArc() const {
  const bool arcOn = isSpeedArcOn ? isSpeedArcOn->value() : true;
  const int planet = currentPlanetIndex ? currentPlanetIndex() : 0;
  return arcOn && planet > 0;
}

// What is added here is what OnDisable removes: the set remembers whether the arc's click or the
// lift-off was subscribed, so a planet index that changed in between (a landing) cannot leave a
// handler of this slider on the bus.
void BoostSliderController::OnEnable() {
  if (WaitsForSpeedArc())
    subscriptions_.Add(EventManager::OnSpeedArcClicked, {this, &BoostSliderController::OnSpeedArcClickedHandler});
  else
    subscriptions_.Add(EventManager::OnLiftOff, {this, &BoostSliderController::OnLiftOffHandler});
  // Raised on every press and release: the direct call.
  subscriptions_.Add(EventManager::OnPressed, Core::Bind<&BoostSliderController::OnPressedHandler>(this));
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &BoostSliderController::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnRocketStartLanding, {this, &BoostSliderController::OnRocketStartLandingHandler});
}

void BoostSliderController::OnDisable() {
  subscriptions_.Clear();
  // A fill left running past this point could still complete and call Activate on a disabled
  // slider.
  KillTweens();
}

// Leaves the control hidden at scale 0, so the first press has something to grow from. The fill's
// colour is cached here, before a flash can tint it.
void BoostSliderController::Start() {
  SetFill(0.0f);
  if (engine::Canvas* c = boostSliderCanvas.Get()) c->SetEnabled(false);
  if (engine::RectTransform* panel = boostSliderPanel.Get()) panel->transform().localScale = glm::vec3(0.0f);
  if (engine::Image* fill = boostFillImage.Get()) _cachedFillColor = fill->color;
}

// Null when the managers, the rocket manager or the player's rocket is absent, so callers must
// allow for it.
RocketController* BoostSliderController::UserRocket() const {
  auto* managers = InstanceManager::Managers::instance();
  const RocketManager* rockets = managers ? managers->rocketManager.Get() : nullptr;
  return rockets ? rockets->userRc.Get() : nullptr;
}

float BoostSliderController::Fill() const {
  const engine::Image* fill = boostFillImage.Get();
  return fill ? fill->fillAmount : 0.0f;
}

void BoostSliderController::SetFill(float f) {
  if (engine::Image* fill = boostFillImage.Get()) fill->fillAmount = f;
}

void BoostSliderController::KillTweens() {
  _fillAmountTween.Kill();
  _scaleTween.Kill();
  _fillAmountTween = {};
  _scaleTween = {};
}

void BoostSliderController::OnLiftOffHandler(RocketController*) { _isLifted = true; }
void BoostSliderController::OnSpeedArcClickedHandler(float) { _isLifted = true; }

void BoostSliderController::OnPressedHandler(bool pressing) {
  // Once boosting is disabled, presses and releases both end here and _isPressing keeps its last
  // value; Update therefore tests the disabled flag as well.
  if (_isBoostDisabled) {
    KillTweens();
    return;
  }
  _isPressing = pressing;
  const bool instant = is_boost_instant && is_boost_instant->value();
  auto& tweens = engine::Tweens(world());
  engine::Ref<BoostSliderController> self(this);
  engine::RectTransform* panel = boostSliderPanel.Get();
  // A press before lift-off fails this test and takes the release path below, where Deactivate has
  // no boost to end and the bar drains from whatever it holds.
  if (_isLifted && pressing) {
    if (instant) {
      Activate();
      return;
    }
    KillTweens();
    if (engine::Canvas* c = boostSliderCanvas.Get()) c->SetEnabled(true);
    // Scaled by what is left to fill, so a bar caught halfway through draining fills at the usual
    // rate: from 0.4 it takes 0.6 * 0.75 = 0.45 s, plus the delay.
    duration = (1.0f - Fill()) * kFillSeconds;
    if (panel) _scaleTween = tweens.Scale(panel->transform(), 1.0f, kPanelScaleSeconds);
    if (AudioManager* audio = Audio()) audio->PlaySound(audio->clips.boostBar, 0.5f);
    _fillAmountTween = tweens
                           .Fill([self] { return self ? self->Fill() : 0.0f; },
                                 [self](float f) {
                                   if (self) self->SetFill(f);
                                 },
                                 1.0f, duration)
                           .SetEase(engine::Ease::Linear)
                           .SetDelay(kFillDelay)
                           .SetTarget(this)
                           .OnComplete([self] {
                             // In the held mode this completion is the one way into a boost; a
                             // release before it kills the tween, so a partly filled bar boosts
                             // nothing.
                             if (self) self->Activate();
                           });
    return;
  }
  if (instant) {
    Deactivate();
    return;
  }
  KillTweens();
  // Comes before Deactivate, which plays the boost-down sound; in the other order the stop could
  // reach that sound too.
  if (AudioManager* audio = Audio()) audio->StopSound();
  Deactivate();
  engine::Ref<engine::RectTransform> panelRef(panel);
  // The drain is scaled like the fill: a full bar empties in 0.2 s, a half-full one in 0.1 s.
  _fillAmountTween =
      tweens
          .Fill([self] { return self ? self->Fill() : 0.0f; },
                [self](float f) {
                  if (self) self->SetFill(f);
                },
                0.0f, Fill() * kDrainSeconds)
          .SetEase(engine::Ease::Linear)
          .SetTarget(this)
          .OnComplete([self, panelRef] {
            if (!self) return;
            if (!panelRef) return;
            // The panel shrinks after the bar is empty, and the canvas goes off after the shrink,
            // so both stay visible to the end. Keeping the handle in _scaleTween lets a new press
            // kill the shrink before it switches the canvas off.
            self->_scaleTween =
                engine::Tweens(self->world()).Scale(panelRef->transform(), 0.0f, kPanelScaleSeconds).OnComplete([self] {
                  if (self)
                    if (engine::Canvas* c = self->boostSliderCanvas.Get()) c->SetEnabled(false);
                });
          });
}

// Once boosting is over for the flight, a fill that still completes (or any late call) must not
// start a boost that nothing would end.
void BoostSliderController::Activate() {
  if (_isBoostDisabled) return;
  RocketController* rc = UserRocket();
  // A bar that fills during a skill gives no boost, sound or punch. _isBoost stays false, so the
  // release that follows raises no end event either.
  if (rc && rc->isUsingSkill) return;
  if (AudioManager* audio = Audio()) audio->PlaySound(audio->clips.boost, 0.5f);
  if (engine::RectTransform* panel = boostSliderPanel.Get())
    engine::Tweens(world()).PunchScale(panel->transform(), glm::vec3(0.3f), 0.2f, 10, 1.0f);
  if (engine::Image* fill = boostFillImage.Get()) {
    engine::Ref<engine::Image> fillRef(fill);
    // The flash returns to the colour cached in Start, not to the present one, which may be half
    // white if an earlier flash is still running.
    const glm::vec4 back = _cachedFillColor;
    engine::Tweens(world())
        .Color([fillRef] { return fillRef ? fillRef->color : glm::vec4(1.0f); },
               [fillRef](glm::vec4 c) {
                 if (fillRef) fillRef->color = c;
               },
               glm::vec4(1.0f), 0.1f)
        .SetTarget(fill)
        .OnComplete([fillRef, back] {
          if (!fillRef) return;
          // The way back takes its world from the image, so it needs nothing from the slider,
          // which may be gone by now.
          engine::Tweens(fillRef->world())
              .Color([fillRef] { return fillRef ? fillRef->color : glm::vec4(1.0f); },
                     [fillRef](glm::vec4 c) {
                       if (fillRef) fillRef->color = c;
                     },
                     back, 0.1f)
              .SetTarget(fillRef.Get());
        });
  }
  if (auto* managers = InstanceManager::Managers::instance())
    if (CameraController* rig = managers->cameraController.Get()) rig->BoostShake();
  // The effects above replay on each call, but the event goes out just on the change from off to
  // on.
  if (!_isBoost) {
    _isBoost = true;
    EventManager::OnBoost.Raise(true, rc);
  }
}

// Without a running boost this does nothing, so letting go of a half-filled bar plays no
// boost-down sound and raises no event.
void BoostSliderController::Deactivate() {
  if (!_isBoost) return;
  if (AudioManager* audio = Audio()) audio->PlaySound(audio->clips.boostDown, 0.5f);
  _isBoost = false;
  EventManager::OnBoost.Raise(false, UserRocket());
}

void BoostSliderController::DisableBoosting() {
  _isBoostDisabled = true;
  KillTweens();
  if (engine::Canvas* c = boostSliderCanvas.Get()) c->SetEnabled(false);
  if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = 0.0f;
  // The rocket ends its own boost (OnBoost false) as it stops; this control forgets it did.
  _isBoost = false;
}

void BoostSliderController::OnFuelEmptyHandler(RocketController* rc) {
  // The null test matters: a null rocket would otherwise equal a missing player rocket and end
  // boosting.
  if (rc && rc == UserRocket()) DisableBoosting();
}

void BoostSliderController::OnRocketStartLandingHandler(Planet*, RocketController*) { DisableBoosting(); }

// Keeps the panel under the pointer while it is held, raised a little and clamped to stay inside
// the screen. A pointer at viewport (0.5, 0.2) puts it at (540, 451.2); one at (0.02, 0.02) is
// clamped to (0.15, 0.1), which is (162, 192).
void BoostSliderController::Update() {
  if (!_isPressing || _isBoostDisabled) return;
  auto* managers = InstanceManager::Managers::instance();
  CameraController* rig = managers ? managers->cameraController.Get() : nullptr;
  engine::Camera* cam = rig ? rig->cam.Get() : nullptr;
  engine::RectTransform* panel = boostSliderPanel.Get();
  if (!cam || !panel) return;
  const glm::vec2 pointer = world().input.mousePosition();
  const glm::vec3 vp = cam->ScreenToViewportPoint(glm::vec3(pointer, 0.0f));
  viewportPos = {vp.x, vp.y + kPointerRaise};
  clampedMousePos = {engine::Mathf::Clamp(viewportPos.x, kMinX, kMaxX),
                     engine::Mathf::Clamp(viewportPos.y, kMinY, kMaxY)};
  // The panel is anchored at the canvas's bottom left, so the viewport point times the
  // reference size is its place.
  panel->anchorMin = panel->anchorMax = glm::vec2(0.0f);
  panel->anchoredPosition = clampedMousePos * glm::vec2(1080.0f, 1920.0f);
}

}  // namespace Quillmark
