/*
 * Registers the probes that report the player's flight as text and the actions that push it along.
 * Rocket and managers are looked up afresh at each question, so no pointer is kept between frames
 * and a missing one reads as "none"; the heat alert is instead searched for among the World's
 * objects. Actions do no work when called: they hand it to the queue of the flow probes' system,
 * which must already be in the World or the work is dropped.
 */
#include "app/script/FlightProbes.h"

#include <cmath>
#include <cstdio>

#include "app/script/FlowProbes.h"
#include "app/script/ScriptProbes.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/InputManager.h"
#include "desk/RocketSlot.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "flight/ScoreManager.h"

namespace app::script {

namespace {

using Quillmark::Core::EventManager;

// Null when the managers, the rocket manager or the rocket itself is missing, so callers test one
// pointer instead of three.
Quillmark::RocketController* UserRocket() {
  auto* managers = Quillmark::InstanceManager::Managers::instance();
  const Quillmark::RocketManager* rockets = managers ? managers->rocketManager.Get() : nullptr;
  return rockets ? rockets->userRc.Get() : nullptr;
}

// Every cell of the player's rocket at the merge cap, saved, as the developer panel's button
// would leave it.
void FillRocket() {
  // Leaves before the events below, so listeners hear of no change when there is no rocket to
  // fill.
  Quillmark::RocketController* rc = UserRocket();
  if (!rc) return;
  auto* managers = Quillmark::InstanceManager::Managers::instance();
  Quillmark::InputManager* input = managers ? managers->inputManager.Get() : nullptr;
  // Without an input manager to ask, the cap falls back to level 2.
  const int cap = input ? input->MergeLevel() : 2;
  // Empty entries are skipped. A cell's own slotState is handed back to it, so the level is the
  // one new value passed in.
  for (auto& c : rc->rocketSlots)
    if (Quillmark::RocketSlot* cell = c.Get()) cell->Initialize(cell->slotState, cap);
  // Raised once after the loop, so handlers meet the rocket with its cells done, not half filled.
  EventManager::OnRocketModuleChanged.Raise();
  EventManager::OnBoosterBalanceChanged.Raise();
}

}  // namespace

void AddFlightProbes(engine::World&, ScriptProbes& probes) {
  probes.Add("flight.state", [](engine::World&, const std::string&) -> std::string {
    const Quillmark::RocketController* rc = UserRocket();
    return rc ? Quillmark::NameOf(rc->flightState) : "none";
  });
  // Where the player's rocket is, as "x y" to one decimal, for steering a scripted flight.
  probes.Add("flight.position", [](engine::World&, const std::string&) -> std::string {
    const Quillmark::RocketController* rc = UserRocket();
    if (!rc) return "none";
    const glm::vec3 at = rc->transform().position();
    // Longer text would be cut off at the buffer's size, not overrun it. A rocket at x -3.26, y
    // 120.04 reads "-3.3 120.0".
    char text[48];
    std::snprintf(text, sizeof text, "%.1f %.1f", static_cast<double>(at.x), static_cast<double>(at.y));
    return text;
  });
  probes.Add("flight.overheated", [](engine::World&, const std::string&) -> std::string {
    const Quillmark::RocketController* rc = UserRocket();
    return rc ? (rc->isEngineOverHeat ? "true" : "false") : "none";
  });
  // "shown" while the red heat alert is up, "hidden" otherwise (also without a flight).
  probes.Add("flight.heatAlert", [](engine::World& w, const std::string&) -> std::string {
    // A destroyed, inactive or disabled match does not end the search, since a later object of the
    // same name may be the one on screen.
    for (auto& go : w.objects())
      if (go->name() == "HighTemperatureCanvas" && !go->IsDestroyed() && go->activeInHierarchy())
        if (const auto* canvas = go->GetComponent<engine::Canvas>(); canvas && canvas->enabled()) return "shown";
    return "hidden";
  });
  // The steering angle the pointer has set, in whole degrees (0 straight up).
  probes.Add("flight.swerve", [](engine::World&, const std::string&) -> std::string {
    auto* managers = Quillmark::InstanceManager::Managers::instance();
    const Quillmark::InputManager* input = managers ? managers->inputManager.Get() : nullptr;
    // lround takes halves away from zero: 12.5 reads "13" and -12.5 reads "-13".
    return input ? std::to_string(static_cast<int>(std::lround(input->swerveAngle))) : "none";
  });
  probes.Add("flight.score", [](engine::World&, const std::string&) -> std::string {
    auto* managers = Quillmark::InstanceManager::Managers::instance();
    const Quillmark::ScoreManager* score = managers ? managers->scoreManager.Get() : nullptr;
    return score ? std::to_string(score->Score()) : "none";
  });
  probes.Add("flight.fuelPercent", [](engine::World&, const std::string&) -> std::string {
    const Quillmark::RocketController* rc = UserRocket();
    if (!rc) return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(rc->FuelPercent()));
    return text;
  });
  // The rocket is looked up when the queued call runs, not when the script asks, because it can
  // change in between. Without one the event is not raised.
  probes.AddAction("Raise.OnLiftOff", [](engine::World& w) {
    QueueForNextFrame(w, [] {
      if (Quillmark::RocketController* rc = UserRocket()) EventManager::OnLiftOff.Raise(rc);
    });
  });
  probes.AddAction("Raise.OnPvpMode",
                   [](engine::World& w) { QueueForNextFrame(w, [] { EventManager::OnPvpMode.Raise(true); }); });
  probes.AddAction("DemoController.FillRocket", [](engine::World& w) { QueueForNextFrame(w, FillRocket); });
}

}  // namespace app::script
