#include "world/IdleRocketController.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/RocketPart.h"
#include "desk/RocketSlot.h"
#include "engine/ui/Canvas.h"
#include "flight/RocketController.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace Quillmark {

using Core::EventManager;

void IdleRocketController::Init() {
  rocketSlots.clear();
  boosterSlots.clear();
  fuelSlot = nullptr;
  for (RocketSlot* slot : gameObject()->GetComponentsInChildren<RocketSlot>(true)) {
    rocketSlots.emplace_back(slot);
    const RocketPart* part = slot->slotPart.Get();
    if (!part) continue;
    if (part->rocketPartType == RocketPartType::Booster) boosterSlots.emplace_back(slot);
    if (part->rocketPartType == RocketPartType::FuelTank && !fuelSlot) fuelSlot = slot;
  }
  if (auto* managers = InstanceManager::Managers::instance())
    if (PlanetManager* planets = managers->planetManager.Get()) planetsData = planets->planetsData;
  // The model never flies, so its controller never starts and never tells its parts whose they
  // are; the booster effects the lift-off plays answer only their own rocket.
  if (auto* rocket = GetComponent<RocketController>()) {
    rocket->InitRocketParts();
    for (auto& slot : rocketSlots)
      if (RocketSlot* s = slot.Get()) s->rocketController = rocket;
  }
  Synchronise();
}

void IdleRocketController::Synchronise() {
  // The planet's own idle parameters read its level; without the chain (a model made outside a
  // level) the level is read as the idle economy keeps it for any planet.
  const Economy::IdleController fallback;
  const Economy::IdleController& idle =
      planetsData && planetsData->Length() > 0 ? planetsData->At(planetIndex).idleParameters : fallback;
  boosterLevel = idle.GetIdleUpgradeIndex(planetIndex);
  fuelTankLevel = 1;
  for (auto& slot : boosterSlots)
    if (RocketSlot* s = slot.Get()) s->Initialize(RocketPartType::Booster, boosterLevel);
  if (RocketSlot* s = fuelSlot.Get()) s->Initialize(RocketPartType::FuelTank, fuelTankLevel);
  // A heat shield keeps its level; the template builds it hidden at none (a flying rocket reads
  // its level from the save as it starts, which a model never does), so an empty one shows at 1
  // rather than leaving the model without its nose.
  for (auto& slot : rocketSlots) {
    RocketSlot* s = slot.Get();
    const RocketPart* part = s ? s->slotPart.Get() : nullptr;
    if (part && part->rocketPartType == RocketPartType::HeatShield && part->Level() == 0)
      s->Initialize(RocketPartType::HeatShield, 1);
  }
  for (auto& slot : rocketSlots) {
    RocketSlot* s = slot.Get();
    if (!s) continue;
    // The canvas itself goes off, so the slot's own show and hide of the label's object (at
    // lift-off, after the upgrade panel) never brings a label back on the model.
    if (engine::Canvas* c = s->levelCanvas.Get()) c->SetEnabled(false);
    if (RocketPart* part = s->slotPart.Get()) part->isIdleRocket = true;
  }
}

void IdleRocketController::OnEnable() {
  subscriptions_.Add(EventManager::OnIdleUpgrade, {this, &IdleRocketController::OnIdleUpgradeHandler});
  // The model hears upgrades only while it is shown (its planet stays hidden until the planets
  // canvas opens), so it reads the level again whenever it comes into view.
  if (!rocketSlots.empty()) Synchronise();
}

void IdleRocketController::OnDisable() { subscriptions_.Clear(); }

void IdleRocketController::OnIdleUpgradeHandler(int upgradedPlanet) {
  if (upgradedPlanet == planetIndex) Synchronise();
}

}  // namespace Quillmark
