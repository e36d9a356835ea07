#include "app/script/DeskProbes.h"

#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "app/script/ScriptProbes.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/DeskController.h"
#include "desk/DeskSlot.h"
#include "desk/RocketPart.h"
#include "desk/RocketSlot.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"

namespace app::script {

namespace {

using Quillmark::InstanceManager::Managers;

// Owned by the World: the desk actions scripts called, run at the start of the next frame's
// input phase, where a button's click would run.
class DeskScriptSystem final : public engine::FrameSystem {
 public:
  void RunPhase(engine::World&, engine::FramePhase) override {
    auto calls = std::move(pending);
    pending.clear();
    for (auto& c : calls) c();
  }
  std::vector<std::function<void()>> pending;
};

void Later(engine::World& w, std::function<void()> fn) {
  if (auto* s = w.GetSystem<DeskScriptSystem>()) s->pending.push_back(std::move(fn));
}

// "Empty", "Booster 3", "LootBox": the cell's kind, and the level of the module it shows.
std::string Shows(const Quillmark::Slot& cell) {
  std::string s(Quillmark::NameOf(cell.slotState));
  const Quillmark::RocketPart* part = cell.slotPart.Get();
  if (part && part->gameObject()->activeSelf()) s += " " + std::to_string(part->Level());
  return s;
}

std::string DeskCell(const std::string& arg) {
  Managers* m = Managers::instance();
  Quillmark::DeskController* desk = m ? m->deskController.Get() : nullptr;
  if (!desk) return "missing";
  int index = -1;
  const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), index);
  if (ec != std::errc() || end != arg.data() + arg.size()) return "missing";
  for (const auto& ref : desk->deskSlots)
    if (const Quillmark::DeskSlot* cell = ref.Get(); cell && cell->SlotIndex() == index) return Shows(*cell);
  return "missing";
}

// "2:Booster 1,5:FuelTank 3": every cell that holds something, by save index; "none" when the
// desk is empty, "missing" without a desk.
std::string DeskContents() {
  Managers* m = Managers::instance();
  Quillmark::DeskController* desk = m ? m->deskController.Get() : nullptr;
  if (!desk) return "missing";
  std::string out;
  for (const auto& ref : desk->deskSlots)
    if (const Quillmark::DeskSlot* cell = ref.Get(); cell && cell->slotState != Quillmark::RocketPartType::Empty)
      out += (out.empty() ? "" : ",") + std::to_string(cell->SlotIndex()) + ":" + Shows(*cell);
  return out.empty() ? "none" : out;
}

// The player's rocket's position of that name: "Booster 2", or "Booster" while nothing is attached.
std::string RocketCell(const std::string& arg) {
  const auto position = Quillmark::ParseSlotPosition(arg);
  Managers* m = Managers::instance();
  Quillmark::RocketManager* rockets = m ? m->rocketManager.Get() : nullptr;
  Quillmark::RocketController* rocket = rockets ? rockets->userRc.Get() : nullptr;
  if (!position || !rocket) return "missing";
  for (const auto& ref : rocket->rocketSlots)
    if (const Quillmark::RocketSlot* cell = ref.Get(); cell && cell->slotPosition == *position) return Shows(*cell);
  return "missing";
}

}  // namespace

void AddDeskProbes(engine::World& world, ScriptProbes& probes) {
  world.AddOwnedSystem<DeskScriptSystem>({engine::FramePhase::Input});
  probes.Add("desk.", [](engine::World&, const std::string& arg) { return DeskCell(arg); });
  probes.Add("deskCells", [](engine::World&, const std::string&) { return DeskContents(); });
  probes.Add("rocket.", [](engine::World&, const std::string& arg) { return RocketCell(arg); });
  // The shop's buy button, until the shop is built: a new module on a free cell.
  probes.AddAction("Raise.OnAddPart",
                   [](engine::World& w) { Later(w, [] { Quillmark::Core::EventManager::OnAddPart.Raise(); }); });
  // The tutorial's end of its merge step: new modules take every kind from then on.
  probes.AddAction("Desk.FinishMerge", [](engine::World& w) {
    Later(w, [] { engine::PrefsStore::Instance().SetInt(Quillmark::DeskController::kMergeFinishedKey, 1); });
  });
}

}  // namespace app::script
