/*
 * Lets scripts read the planets panel and its list of cash boxes and work their buttons. Probes
 * find the panel or list in the World at each question and answer "none" without it. Actions queue
 * a call that does the same lookup in the next frame's input phase and quietly does nothing if the
 * target has gone. Rows are addressed by their place in the list, through one bounds-checked
 * helper shared by probes and actions.
 */
#include "app/script/IdleProbes.h"

#include <string>

#include "app/script/FlowProbes.h"
#include "app/script/ScriptProbes.h"
#include "world/AllCashBoxesMember.h"
#include "world/IdleAllCashBoxesController.h"
#include "economy/IdleController.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "world/PlanetsCanvasController.h"

namespace app::script {

namespace {

using Quillmark::PlanetsCanvasController;
using Quillmark::Economy::AllCashBoxesMember;
using Quillmark::Economy::IdleAllCashBoxesController;

PlanetsCanvasController* PanelOf(engine::World& w) { return w.FindObjectOfType<PlanetsCanvasController>(true); }
IdleAllCashBoxesController* ListOf(engine::World& w) { return w.FindObjectOfType<IdleAllCashBoxesController>(true); }

// Null for a row outside the list: with three rows, 2 is the last valid number and 3 gives null.
// The negative check has to come before the cast to size_t, which would turn -1 into a huge index.
AllCashBoxesMember* Row(engine::World& w, int n) {
  IdleAllCashBoxesController* list = ListOf(w);
  if (!list || n < 0 || n >= static_cast<int>(list->rows().size())) return nullptr;
  return list->rows()[static_cast<size_t>(n)].Get();
}

}  // namespace

void AddIdleProbes(engine::World&, ScriptProbes& probes) {
  probes.Add("idle.panel", [](engine::World& w, const std::string&) {
    PlanetsCanvasController* panel = PanelOf(w);
    return std::string(!panel ? "none" : panel->IsOpen() ? "open" : "closed");
  });
  probes.Add("idle.rows", [](engine::World& w, const std::string&) {
    IdleAllCashBoxesController* list = ListOf(w);
    return list ? std::to_string(list->rows().size()) : std::string("none");
  });
  probes.Add("idle.total", [](engine::World& w, const std::string&) {
    IdleAllCashBoxesController* list = ListOf(w);
    return list ? std::to_string(list->claimAllTotalAmount()) : std::string("none");
  });
  probes.Add("idle.bell", [](engine::World& w, const std::string&) {
    PlanetsCanvasController* panel = PanelOf(w);
    // "none" means no panel or no bell, "hidden" a bell that is switched off. A visible bell
    // answers with its count's text, or "shown" if it has no count label.
    if (!panel || !panel->alertBell) return std::string("none");
    if (!panel->alertBell->activeSelf()) return std::string("hidden");
    return panel->alertBellCount ? panel->alertBellCount->text : std::string("shown");
  });
  // The names are registered up front for rows 0 to 7, however long the list is then or later.
  // With three rows listed, idle.row5.dollars still exists and answers "none"; a ninth row is
  // counted by idle.rows but has no probes or actions.
  for (int n = 0; n < 8; ++n) {
    const std::string row = "idle.row" + std::to_string(n);
    probes.Add(row + ".dollars", [n](engine::World& w, const std::string&) {
      AllCashBoxesMember* r = Row(w, n);
      return r ? std::to_string(r->GetCurrentDollar()) : std::string("none");
    });
    // The level is asked for by the row's planetIndex, not by n, so it follows the planet if the
    // list's order differs. A row without planetsData has no level to give.
    probes.Add(row + ".level", [n](engine::World& w, const std::string&) {
      AllCashBoxesMember* r = Row(w, n);
      if (!r || !r->planetsData) return std::string("none");
      return std::to_string(Quillmark::Economy::IdleController{}.GetIdleUpgradeIndex(r->planetIndex));
    });
    probes.Add(row + ".price", [n](engine::World& w, const std::string&) {
      AllCashBoxesMember* r = Row(w, n);
      return r ? std::to_string(r->upgradeDollarAmount) : std::string("none");
    });
    probes.AddAction("Idle.Claim" + std::to_string(n), [n](engine::World& w) {
      // n is copied because the loop variable is gone by the time this runs. The reference to w
      // stays valid, as the queue belongs to a system the World owns.
      QueueForNextFrame(w, [&w, n] {
        if (AllCashBoxesMember* r = Row(w, n)) r->ClaimOnClicked(1);
      });
    });
    probes.AddAction("Idle.Upgrade" + std::to_string(n), [n](engine::World& w) {
      QueueForNextFrame(w, [&w, n] {
        if (AllCashBoxesMember* r = Row(w, n)) r->Upgrade();
      });
    });
  }
  // Calls made in the same frame run in the order they were made, so a script may call Idle.Open
  // and then Idle.ClaimAll without waiting between them.
  probes.AddAction("Idle.Open", [](engine::World& w) {
    QueueForNextFrame(w, [&w] {
      if (PlanetsCanvasController* panel = PanelOf(w)) panel->OpenPopup();
    });
  });
  probes.AddAction("Idle.Close", [](engine::World& w) {
    QueueForNextFrame(w, [&w] {
      if (PlanetsCanvasController* panel = PanelOf(w)) panel->ClosePopup();
    });
  });
  probes.AddAction("Idle.ClaimAll", [](engine::World& w) {
    QueueForNextFrame(w, [&w] {
      if (IdleAllCashBoxesController* list = ListOf(w)) list->ClaimAllCashBoxes2XRw();
    });
  });
}

}  // namespace app::script
