#pragma once
// The high-temperature overlay of the flight screen: on while the player's shield counts down
// at the maximum heat, off when the alert ends, at fuel-out, at a landing, at success and when
// the planet view zooms out. A component of the flight screen; it subscribes while enabled.
#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Canvas;
}

namespace Quillmark {

class RocketController;
class Planet;

class HeatAlert : public engine::Component {
 public:
  engine::Ref<engine::Canvas> highTemperatureCanvas;

  void OnEnable() override;
  void OnDisable() override;

  void OnHeatAlertHandler(bool shown, float remaining, RocketController* rc);
  void OnFuelEmptyHandler(RocketController* rc);
  void OnRocketStartLandingHandler(Planet* planet, RocketController* rc);
  void OnGameSucceededHandler();
  void OnPlanetZoomOutHandler();

 private:
  static bool IsPlayers(const RocketController* rc);
  void CanvasOff();
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
