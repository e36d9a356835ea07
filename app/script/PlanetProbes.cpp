/*
 * Answers questions about the planet chain and the sky being drawn, and plays the two landing
 * steps by raising their events. The planet manager is fetched at each question, and without it
 * the whole family answers "none". The landing actions check for a target planet when they run in
 * the next frame, not when the script calls them, and raise nothing without one.
 */
#include "app/script/PlanetProbes.h"

#include <fmt/format.h>

#include "app/script/FlowProbes.h"
#include "app/script/ScriptProbes.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "engine/render/Looks.h"
#include "flight/RocketManager.h"
#include "world/Planet.h"
#include "world/PlanetManager.h"

namespace app::script {

namespace {

using Quillmark::Core::EventManager;

Quillmark::PlanetManager* Manager() {
  auto* managers = Quillmark::InstanceManager::Managers::instance();
  return managers ? managers->planetManager.Get() : nullptr;
}

Quillmark::RocketController* PlayersRocket() {
  auto* managers = Quillmark::InstanceManager::Managers::instance();
  return managers && managers->rocketManager ? managers->rocketManager->userRc.Get() : nullptr;
}

// Takes the part of the name after "planets.". The planets are resolved first and the sky only for
// the names that need it.
std::string Probe(const std::string& what) {
  Quillmark::PlanetManager* m = Manager();
  if (!m) return "none";
  Quillmark::Planet* current = m->CurrentPlanet.Get();
  Quillmark::Planet* target = m->TargetPlanet.Get();
  if (what == "current") return current ? std::to_string(current->planetIndex) : "none";
  if (what == "target") return target ? std::to_string(target->planetIndex) : "none";
  if (what == "targetName") return target ? target->planetName : "none";
  if (what == "targetX") return target ? fmt::format("{:.1f}", target->transform().position().x) : "none";
  if (what == "targetY") return target ? fmt::format("{:.1f}", target->transform().position().y) : "none";
  // Answers "no" without a target too, where the other target probes say "none".
  if (what == "triggered") return target && target->isTriggered ? "yes" : "no";
  if (what == "idle") return m->idlePlanet ? (m->idlePlanet->gameObject()->activeSelf() ? "shown" : "hidden") : "none";
  const engine::Sky* sky = m->SceneSky();
  if (what == "sky") {
    // Must come before the comparisons: a null sky would equal an unset currentPlanetSkybox and
    // read as "current".
    if (!sky) return "none";
    // Compared by identity, not by look. If both planets share one sky object, "current" wins.
    if (sky == m->currentPlanetSkybox.Get()) return "current";
    if (sky == m->targetPlanetSkybox.Get()) return "target";
    return "scene";
  }
  if (what == "skyRotation") return sky ? fmt::format("{:.1f}", sky->GetFloat(m->rotationHash)) : "none";
  // The red channel alone stands for the tint: 0.456 reads "0.46".
  if (what == "tint") return sky ? fmt::format("{:.2f}", sky->tint.r) : "none";
  return "unknown planets probe '" + what + "'";
}

}  // namespace

void AddPlanetProbes(engine::World&, ScriptProbes& probes) {
  probes.Add("planets.", [](engine::World&, const std::string& what) { return Probe(what); });
  probes.AddAction("Planets.StartLanding", [](engine::World& w) {
    QueueForNextFrame(w, [] {
      if (Quillmark::PlanetManager* m = Manager(); m && m->TargetPlanet)
        EventManager::OnRocketStartLanding.Raise(m->TargetPlanet.Get(), PlayersRocket());
    });
  });
  // Does not need StartLanding to have run before it. This event takes the rocket first and then
  // the planet's index, where the start event takes the planet itself and then the rocket.
  probes.AddAction("Planets.Landed", [](engine::World& w) {
    QueueForNextFrame(w, [] {
      if (Quillmark::PlanetManager* m = Manager(); m && m->TargetPlanet)
        EventManager::OnRocketLandedPlanet.Raise(PlayersRocket(), m->TargetPlanet->planetIndex);
    });
  });
}

}  // namespace app::script
