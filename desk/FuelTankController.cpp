/*
 * Turns a fuel amount into what is seen and announced. SetCurrentFuel is the one way in: it sets
 * the liquid's fill, starts or stops the red blink and raises the empty event. InitOnRocket loads
 * the level's capacity and then fills the tank through that same setter. Resetting, going to the
 * desk, disabling and destroying all end the blink through StopLowFuelAnimation, and a flag lets
 * start and stop be called repeatedly without effect.
 */
#include "desk/FuelTankController.h"

#include "core/EventManager.h"
#include "engine/World.h"
#include "engine/render/Looks.h"
#include "engine/tween/TweenSystem.h"

namespace Quillmark {

namespace {

const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec3 kRedGlow{10.0f, 0.0f, 0.0f};  // red x 10: the stripe and rim glow

}  // namespace

// With a capacity of 50, a value of 9 gives a fraction of 0.18, so the tank blinks and the fill is
// 0.18 of _maxFuelBlendShape; a value of 10 gives exactly 0.2 and does not blink.
void FuelTankController::SetCurrentFuel(float value) {
  if (!IsAttachedRocket()) return;
  currentFuel_ = value;
  if (engine::MeshRenderer* liquid = fuelSkinnedMeshRenderer.Get())
    liquid->fill = fuelCapacity > 0.0f ? value / fuelCapacity * _maxFuelBlendShape : 0.0f;
  // A capacity of 0 yields a fraction of 0 instead of a division by zero, so such a tank counts as
  // low.
  const float fraction = fuelCapacity > 0.0f ? value / fuelCapacity : 0.0f;
  if (fraction < kLowFuel) {
    StartLowFuelAnimation();
    if (value <= 0.0f && !isFuelEmptyRaise) {
      // Set before the event goes out, so a handler that writes the fuel again cannot raise it a
      // second time.
      isFuelEmptyRaise = true;
      Core::EventManager::OnFuelEmpty.Raise(rocketController.Get());
    }
  } else {
    StopLowFuelAnimation();
  }
}

void FuelTankController::StartLowFuelAnimation() {
  if (_isLowFuelAnimationPlaying) return;
  _isLowFuelAnimationPlaying = true;
  auto& tweens = engine::Tweens(world());
  // Endless until killed; a leg lasts 0.5 s, so going to red and back takes 1 s.
  auto yoyo = [this](engine::TweenHandle h) {
    return h.SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine).SetTarget(this);
  };
  // The handles capture Refs, so a renderer destroyed first is simply skipped.
  engine::Ref<engine::MeshRenderer> tank = meshRenderer;
  engine::Ref<engine::MeshRenderer> liquid = fuelSkinnedMeshRenderer;
  const int ts = kTankBlinkSlot, ls = kLiquidBlinkSlot;
  _fuelTankColorYoyoTween = yoyo(tweens.To<glm::vec4>([tank, ts] { return tank ? tank->color(ts) : glm::vec4(1.0f); },
                                                      [tank, ts](glm::vec4 c) {
                                                        if (tank) tank->SetSlotColor(ts, c);
                                                      },
                                                      kRed, kBlinkLeg));
  _fuelTankEmissionYoyoTween =
      yoyo(tweens.To<glm::vec3>([tank, ts] { return tank ? tank->emission(ts) : glm::vec3(0.0f); },
                                [tank, ts](glm::vec3 e) {
                                  if (tank) tank->SetSlotEmission(ts, e);
                                },
                                kRedGlow, kBlinkLeg));
  _colorYoyoTween = yoyo(tweens.To<glm::vec4>([liquid, ls] { return liquid ? liquid->color(ls) : glm::vec4(1.0f); },
                                              [liquid, ls](glm::vec4 c) {
                                                if (liquid) liquid->SetSlotColor(ls, c);
                                              },
                                              kRed, kBlinkLeg));
  _emissionYoyoTween =
      yoyo(tweens.To<glm::vec3>([liquid, ls] { return liquid ? liquid->emission(ls) : glm::vec3(0.0f); },
                                [liquid, ls](glm::vec3 e) {
                                  if (liquid) liquid->SetSlotEmission(ls, e);
                                },
                                kRedGlow, kBlinkLeg));
}

void FuelTankController::StopLowFuelAnimation() {
  if (!_isLowFuelAnimationPlaying) return;
  _isLowFuelAnimationPlaying = false;
  // A killed tween leaves its slot at whatever shade it had reached, so the colours are reset
  // afterwards; reset first, they could be overwritten by a tween still alive.
  for (auto* h : {&_colorYoyoTween, &_emissionYoyoTween, &_fuelTankColorYoyoTween, &_fuelTankEmissionYoyoTween}) {
    h->Kill();
    *h = {};
  }
  ResetLiquidColors();
  ResetTankColors();
}

// The liquid's normal colours go back on the slot that blinked, through the same override.
void FuelTankController::ResetLiquidColors() {
  engine::MeshRenderer* liquid = fuelSkinnedMeshRenderer.Get();
  if (!liquid) return;
  liquid->SetSlotColor(kLiquidBlinkSlot, defaultGreenFuelColor);
  liquid->SetSlotEmission(kLiquidBlinkSlot, defaultGreenFuelEmission);
}

// Removes the overrides rather than writing a colour: unlike the liquid, the stripe has no default
// colour kept in this class.
void FuelTankController::ResetTankColors() {
  engine::MeshRenderer* tank = meshRenderer.Get();
  if (!tank) return;
  tank->ClearSlotColor(kTankBlinkSlot);
  tank->ClearSlotEmission(kTankBlinkSlot);
}

void FuelTankController::ResetValues() {
  // Written directly and not through SetCurrentFuel, so emptying the tank by a reset does not
  // announce OnFuelEmpty.
  fuelCapacity = 0.0f;
  currentFuel_ = 0.0f;
  StopLowFuelAnimation();
}

void FuelTankController::InitOnRocket() {
  RocketPart::InitOnRocket();
  ResetTankColors();
  ResetLiquidColors();
  if (engine::MeshRenderer* liquid = fuelSkinnedMeshRenderer.Get()) liquid->gameObject()->SetActive(true);
  if (const FuelTankSO* a = Asset()) {
    fuelCapacity = static_cast<float>(a->FuelCapacity);
    _maxFuelBlendShape = a->MaxFuelBlendShape;
    if (engine::MeshRenderer* liquid = fuelSkinnedMeshRenderer.Get()) {
      liquid->transform().localPosition = a->fuelLocalPosition;
      liquid->transform().localScale = a->fuelLocalScale;
    }
  }
  // Comes last because the setter divides by the capacity and scales by the fill maximum loaded
  // above. Without an asset the earlier values stay in use.
  SetCurrentFuel(fuelCapacity);
}

void FuelTankController::InitOnDesk() {
  RocketPart::InitOnDesk();
  StopLowFuelAnimation();
  // A tank on the desk shows no liquid.
  if (engine::MeshRenderer* liquid = fuelSkinnedMeshRenderer.Get()) liquid->gameObject()->SetActive(false);
}

void FuelTankController::ApplyDeskTransform() {
  RocketPart::ApplyDeskTransform();
  ApplyLevelDeskPose();
}

}  // namespace Quillmark
