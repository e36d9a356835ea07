#pragma once
// The target planet's wider sphere: once a flight is under way, the first rocket to come this
// close widens the camera (OnPlanetZoomOut), once per scene. Fuel-out or a ground hit switches it
// off for the rest of the scene. A component on a child of the planet, beside its own sphere
// collider (the planet's landing trigger is on the planet itself); it lives with the planet.
#include "core/SubscriptionSet.h"
#include "engine/Object.h"

namespace Quillmark {

class RocketController;

class PlanetDetector : public engine::Component {
 public:
  bool isLiftOff = false;
  bool isTriggered = false;

  void Disable() { SetEnabled(false); }

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDisable() override;

  void OnLiftOffHandler(RocketController* rocket);
  void OnFuelEmptyHandler(RocketController* rocket);
  void OnHitGroundHandler(RocketController* rocket);
  void OnHeatMaxHandler(RocketController* rocket);

 private:
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
