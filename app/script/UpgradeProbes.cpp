/*
 * Reads and drives the upgrade panel through one lookup, PanelOf, which is repeated for each read
 * and each queued action. No panel pointer is kept between frames, and a missing panel reads as
 * "none".
 */
#include "app/script/UpgradeProbes.h"

#include <string>

#include "app/script/FlowProbes.h"
#include "app/script/ScriptProbes.h"
#include "economy/UpgradePanelController.h"
#include "engine/World.h"

namespace app::script {

namespace {

using Quillmark::Economy::UpgradePanelController;

UpgradePanelController* PanelOf(engine::World& w) { return w.FindObjectOfType<UpgradePanelController>(true); }

}  // namespace

void AddUpgradeProbes(engine::World&, ScriptProbes& probes) {
  probes.Add("upgradePanel", [](engine::World& w, const std::string&) {
    UpgradePanelController* panel = PanelOf(w);
    return std::string(!panel ? "none" : panel->IsOpen() ? "open" : "closed");
  });
  probes.AddAction("UpgradePanel.Open", [](engine::World& w) {
    // The panel is looked up when the queued function runs, so one that has gone by then is
    // skipped without error. The captured World must outlive the queue entry.
    QueueForNextFrame(w, [&w] {
      if (UpgradePanelController* panel = PanelOf(w)) panel->Open();
    });
  });
  probes.AddAction("UpgradePanel.Close", [](engine::World& w) {
    QueueForNextFrame(w, [&w] {
      if (UpgradePanelController* panel = PanelOf(w)) panel->ClosePopup();
    });
  });
}

}  // namespace app::script
