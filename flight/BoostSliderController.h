#pragma once
// The hold-to-boost control of the flight screen. Holding (the pointer, or Space through the
// input manager) fills a bar under the finger; once full (0.95 s from empty) the player's
// rocket boosts (OnBoost true) with a punch, a shake and a sound; letting go drains the bar and
// ends boosting. A remote switch makes boosting instant. Boosting is allowed from lift-off (or,
// past the first planet with the speed arc on, from the arc's click) until the player's fuel
// runs out or a landing starts. A component of the flight screen; it subscribes while enabled
// and its tweens are killed when boosting ends for the flight.
#include <functional>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Quillmark {

class RocketController;
class Planet;
namespace Core {
class RemoteBoolSO;
}

class BoostSliderController : public engine::Component {
 public:
  static constexpr float kFillSeconds = 0.75f;  // an empty bar to full
  static constexpr float kFillDelay = 0.2f;     // the panel grows first
  static constexpr float kDrainSeconds = 0.2f;  // a full bar to empty
  static constexpr float kPanelScaleSeconds = 0.2f;
  static constexpr float kPointerRaise = 0.035f;  // viewport heights above the finger
  static constexpr float kMinX = 0.15f, kMaxX = 0.85f, kMinY = 0.1f, kMaxY = 0.7f;

  engine::Ref<engine::RectTransform> boostSliderPanel;
  engine::Ref<engine::Canvas> boostSliderCanvas;
  engine::Ref<engine::Image> boostFillImage;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  const Core::RemoteBoolSO* is_boost_instant = nullptr;  // absent reads false
  const Core::RemoteBoolSO* isSpeedArcOn = nullptr;      // the rocket manager's switch; absent reads true
  // The current planet index until the planet chain is wired (unset reads 0). Captures no
  // pointer that could outlive the scene.
  std::function<int()> currentPlanetIndex;

  bool _isPressing = false;
  bool _isLifted = false;
  bool _isBoostDisabled = false;
  bool _isBoost = false;
  float duration = 0.0f;
  glm::vec4 _cachedFillColor{1.0f};
  glm::vec2 viewportPos{0.0f}, clampedMousePos{0.0f};

  bool WaitsForSpeedArc() const;
  bool IsFilling() const { return _fillAmountTween.IsActive(); }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void OnPressedHandler(bool pressing);
  void OnLiftOffHandler(RocketController* rc);
  void OnSpeedArcClickedHandler(float multiply);
  void OnFuelEmptyHandler(RocketController* rc);
  void OnRocketStartLandingHandler(Planet* planet, RocketController* rc);

 private:
  RocketController* UserRocket() const;
  void Activate();
  void Deactivate();
  void DisableBoosting();
  void KillTweens();
  float Fill() const;
  void SetFill(float f);

  Core::SubscriptionSet subscriptions_;
  engine::TweenHandle _fillAmountTween, _scaleTween;
};

}  // namespace Quillmark
