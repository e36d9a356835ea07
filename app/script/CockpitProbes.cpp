/*
 * Reports the cockpit's price, buy button, free offer and launch state to scripts as short words.
 * The probes fetch CockpitManager::Instance() on each question, so they hold no pointer between
 * calls, and answer "none" without one.
 */
#include "app/script/CockpitProbes.h"

#include <string>

#include "app/script/ScriptProbes.h"
#include "desk/CockpitManager.h"
#include "desk/RocketPartType.h"
#include "economy/ReflectiveButton.h"
#include "engine/World.h"

namespace app::script {

namespace {

using Quillmark::CockpitManager;

// A part type that KindOf cannot map is written as "Random", so the text is for example "Booster 3
// best" or "Random 2".
std::string Offer(const CockpitManager& c) {
  const auto kind = Quillmark::KindOf(c._randomPart);
  std::string text = kind ? std::string(Quillmark::NameOf(*kind)) : "Random";
  text += " " + std::to_string(c._randomPartLevel);
  if (c.bestOffer && c.bestOffer->activeSelf()) text += " best";
  return text;
}

std::string Launch(const CockpitManager& c) {
  // Launched is checked first, so "held" means a rocket that has not left yet and cannot.
  if (c.HasLaunched()) return "launched";
  return c.CanLiftOff() ? "live" : "held";
}

}  // namespace

void AddCockpitProbes(engine::World&, ScriptProbes& probes) {
  probes.Add("cockpit.price", [](engine::World&, const std::string&) -> std::string {
    // AddPartCost is static, so the instance is tested only to give "none".
    return CockpitManager::Instance() ? std::to_string(CockpitManager::AddPartCost()) : "none";
  });
  probes.Add("cockpit.buy", [](engine::World&, const std::string&) -> std::string {
    const CockpitManager* c = CockpitManager::Instance();
    if (!c || !c->addModuleButton) return "none";
    return c->addModuleButton->IsInteractable() ? "on" : "off";
  });
  probes.Add("cockpit.offer", [](engine::World&, const std::string&) -> std::string {
    const CockpitManager* c = CockpitManager::Instance();
    return c ? Offer(*c) : "none";
  });
  probes.Add("cockpit.launch", [](engine::World&, const std::string&) -> std::string {
    const CockpitManager* c = CockpitManager::Instance();
    return c ? Launch(*c) : "none";
  });
}

}  // namespace app::script
