/*
 * Two flags let one zoom-out event through per detector: lift-off sets isLiftOff, the first rocket
 * contact after it sets isTriggered, and nothing here clears either.
 */
#include "world/PlanetDetector.h"

#include "core/EventManager.h"
#include "engine/physics/Collider.h"
#include "flight/RocketController.h"

namespace Quillmark {

using Core::EventManager;

void PlanetDetector::OnEnable() {
  subscriptions_.Add(EventManager::OnLiftOff, {this, &PlanetDetector::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &PlanetDetector::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnHitGround, {this, &PlanetDetector::OnHitGroundHandler});
  subscriptions_.Add(EventManager::OnHeatMax, {this, &PlanetDetector::OnHeatMaxHandler});
}

void PlanetDetector::OnDisable() { subscriptions_.Clear(); }

void PlanetDetector::OnTriggerEnter(engine::Collider& other) {
  // Contacts before lift-off are dropped, not remembered for later.
  if (!isLiftOff || isTriggered) return;
  // Any rocket counts here, whereas Planet::OnTriggerEnter takes only the player's.
  if (!other.gameObject()->GetComponentInParent<RocketController>()) return;
  // Set before the raise, so a handler that leads back here finds the gate already shut.
  isTriggered = true;
  EventManager::OnPlanetZoomOut.Raise();
}

void PlanetDetector::OnLiftOffHandler(RocketController*) { isLiftOff = true; }
// Any rocket's fuel-out ends the approach for this scene.
void PlanetDetector::OnFuelEmptyHandler(RocketController*) { SetEnabled(false); }
void PlanetDetector::OnHitGroundHandler(RocketController*) { SetEnabled(false); }
void PlanetDetector::OnHeatMaxHandler(RocketController*) {}

}  // namespace Quillmark
