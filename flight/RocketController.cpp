#include "flight/RocketController.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/BoosterController.h"
#include "desk/FuelTankController.h"
#include "desk/HeatShieldController.h"
#include "desk/RocketSlot.h"
#include "flight/RocketManager.h"

namespace Quillmark {

std::vector<BoosterController*> RocketController::AllBoosterParts() const {
  std::vector<BoosterController*> out;
  for (const auto* list : {&leftBoosters, &rightBoosters, &midBoosters})
    for (const auto& b : *list)
      if (BoosterController* p = b.Get()) out.push_back(p);
  return out;
}

void RocketController::InitRocketParts() {
  for (RocketPart* part : gameObject()->GetComponentsInChildren<RocketPart>(true)) part->rocketController = this;
}

void RocketController::BuildBoosterSlots() {
  boosterSlots.clear();
  auto slotOf = [](const std::vector<engine::Ref<BoosterController>>& list, int i) -> Slot* {
    if (i >= static_cast<int>(list.size())) return nullptr;
    const BoosterController* b = list[static_cast<size_t>(i)].Get();
    return b ? b->mySlot.Get() : nullptr;
  };
  for (int i = 0; i < kMaxBoostersPerSide; ++i)
    for (const auto* list : {&midBoosters, &leftBoosters, &rightBoosters})
      if (i < static_cast<int>(list->size())) boosterSlots.emplace_back(slotOf(*list, i));
}

void RocketController::Start() {
  BuildBoosterSlots();
  InitRocketParts();
  rocketSlots.clear();
  for (RocketSlot* cell : gameObject()->GetComponentsInChildren<RocketSlot>(true)) rocketSlots.emplace_back(cell);
  for (auto& cell : rocketSlots) {
    if (RocketSlot* c = cell.Get()) {
      c->rocketController = this;
      c->LoadFromPrefs();
    }
  }
  auto* managers = InstanceManager::Managers::instance();
  const RocketManager* rockets = managers ? managers->rocketManager.Get() : nullptr;
  if (rockets && rockets->userRc.Get() == this) Core::EventManager::OnRocketSpawned.Raise(this);
}

}  // namespace Quillmark
