/*
 * Reports on the rocket standing on the idle planet and stages it for a plain view. One prefix
 * probe serves the whole family, passing the rest of the name to a function that walks from the
 * planet manager to the planet, its rocket model and the controller on it. The actions are queued
 * for the next frame; two of them raise events and leave the work to the listeners.
 */
#include "app/script/IdleRocketProbes.h"

#include <fmt/format.h>

#include "app/script/FlowProbes.h"
#include "app/script/ScriptProbes.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/BoosterController.h"
#include "desk/RocketSlot.h"
#include "engine/World.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "world/IdleRocketController.h"
#include "world/IdleRocketLiftOffController.h"
#include "world/Planet.h"
#include "world/PlanetManager.h"

namespace app::script {

namespace {

using Quillmark::Core::EventManager;

Quillmark::Planet* IdlePlanet() {
  auto* managers = Quillmark::InstanceManager::Managers::instance();
  Quillmark::PlanetManager* m = managers ? managers->planetManager.Get() : nullptr;
  return m ? m->idlePlanet.Get() : nullptr;
}

// The rocket is checked before the name, so even a misspelt probe answers "none" while there is no
// idle rocket.
std::string Probe(const std::string& what) {
  Quillmark::Planet* planet = IdlePlanet();
  Quillmark::RocketController* model = planet ? planet->idleRocket.Get() : nullptr;
  auto* idle = model ? model->GetComponent<Quillmark::IdleRocketController>() : nullptr;
  if (!idle) return "none";
  if (what == "level") return std::to_string(idle->boosterLevel);
  if (what == "flames") {
    int on = 0;
    // Empty slots and parts that are not boosters come out as null and are not counted: one
    // burning booster, one unlit and one empty slot give "1".
    for (auto& slot : idle->boosterSlots)
      if (auto* b = slot ? dynamic_cast<Quillmark::BoosterController*>(slot->slotPart.Get()) : nullptr)
        on += b->IsFlameOn() ? 1 : 0;
    return std::to_string(on);
  }
  if (what == "height") {
    // planet cannot be null here, since idle was reached through it. The height is local to the
    // parent, so the planet's own place does not enter into it: 12.34 reads "12.3".
    const Quillmark::IdleRocketLiftOffController* show = planet->idleRocketLiftOffController.Get();
    return show && show->insRocketParent ? fmt::format("{:.1f}", show->insRocketParent->transform().localPosition.y)
                                         : "none";
  }
  // Names the unknown probe in the answer, so a typing error in a script shows up in its failed
  // expectation.
  return "unknown idle rocket probe '" + what + "'";
}

void ShowIdlePlanet(engine::World& w) {
  Quillmark::Planet* planet = IdlePlanet();
  // Tested before anything is put away, so a scene without an idle planet is left as it was.
  if (!planet) return;
  auto* managers = Quillmark::InstanceManager::Managers::instance();
  Quillmark::PlanetManager* m = managers ? managers->planetManager.Get() : nullptr;
  // The current planet, the rocket and the pad are guarded separately: one that is missing does
  // not keep the others on view. Nothing here switches them back on.
  if (m && m->currentPlanetParent) m->currentPlanetParent->SetActive(false);
  if (managers && managers->rocketManager)
    if (Quillmark::RocketController* rocket = managers->rocketManager->userRc.Get())
      rocket->gameObject()->SetActive(false);
  if (engine::GameObject* pad = w.Find("LaunchPad")) pad->SetActive(false);
  planet->gameObject()->SetActive(true);
}

}  // namespace

void AddIdleRocketProbes(engine::World&, ScriptProbes& probes) {
  probes.Add("idleRocket.", [](engine::World&, const std::string& what) { return Probe(what); });
  probes.AddAction("IdleRocket.ShowPlanet",
                   [](engine::World& w) { QueueForNextFrame(w, [&w] { ShowIdlePlanet(w); }); });
  // Raised whether or not an idle planet exists, unlike ShowPlanet, which checks first.
  probes.AddAction("IdleRocket.LiftOff",
                   [](engine::World& w) { QueueForNextFrame(w, [] { EventManager::OnIdleRocketLiftOff.Raise(); }); });
  probes.AddAction("IdleRocket.Arrive",
                   [](engine::World& w) { QueueForNextFrame(w, [] { EventManager::OnIdleRocketArrive.Raise(); }); });
}

}  // namespace app::script
