/*
 * Turns game events into changes on the desk: the handlers subscribed in OnEnable place modules or
 * boxes, move or hide the desk, and prune the kinds a new module may take. A placement finds a
 * free cell, fills it and then writes the whole desk to the save. Start loads the saved cells
 * before the collected boxes are laid out, because the boxes take what the load left empty. An
 * index into deskSlots and a cell's save index are different numbers, and the save keys use the
 * latter where a cell has one.
 */
#include "desk/DeskController.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/InterEventManager.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "core/ui/PopupBase.h"
#include "desk/BoosterController.h"
#include "desk/DeskAudio.h"
#include "desk/DeskSlot.h"
#include "desk/FuelTankController.h"
#include "desk/HeatShieldController.h"
#include "desk/InputManager.h"
#include "economy/CurrencyManager.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/tween/TweenSystem.h"
#include "flight/RocketController.h"
#include "world/CollectableBoxesUIController.h"

namespace Quillmark {

using Core::EventManager;
using Core::InterEventManager;
using Core::SaveManager;

namespace {

// The live input manager decides the cap when the scene has one; without it the stored level is
// used, so pruning also works with no locator.
int CurrentMergeCap() {
  auto* m = InstanceManager::Managers::instance();
  if (InputManager* input = m ? m->inputManager.Get() : nullptr) return input->MergeLevel();
  return InputManager::StoredMergeLevel();
}

}  // namespace

int DeskController::ModuleSpawnLevel() { return SaveManager::GetInt(SaveManager::ModuleSpawnLevel, 1); }

void DeskController::SetModuleSpawnLevel(int value) {
  // Only the top is limited here. A value below 1 is stored as it is, and AddPart raises it to 1
  // when it spawns.
  const int capped = std::min(value, InputManager::maxMergeLevel);
  _spawnLevel = capped;
  SaveManager::SetInt(SaveManager::ModuleSpawnLevel, capped);
}

void DeskController::Awake() { awayPosition = kAwayPosition; }

void DeskController::OnEnable() {
  subscriptions_.Add(EventManager::OnAddPart, {this, &DeskController::OnAddPartHandler});
  subscriptions_.Add(EventManager::OnAddPartRewarded, {this, &DeskController::OnAddPartRewardedHandler});
  subscriptions_.Add(EventManager::OnAddPartVipLootBox, {this, &DeskController::OnAddPartVipLootBoxHandler});
  subscriptions_.Add(EventManager::OnRocketModuleChanged, {this, &DeskController::OnRocketModuleChangedHandler});
  subscriptions_.Add(EventManager::OnRocketSpawned, {this, &DeskController::OnRocketSpawnedHandler});
  subscriptions_.Add(EventManager::OnLiftOff, {this, &DeskController::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnShopPopupOpened, {this, &DeskController::OnShopPopupOpenedHandler});
  subscriptions_.Add(EventManager::OnUpgradePanelVisualChanged,
                     {this, &DeskController::OnUpgradePanelVisualChangedHandler});
  subscriptions_.Add(EventManager::OnModuleXActivated, {this, &DeskController::OnModuleXActivatedHandler});
  subscriptions_.Add(EventManager::OnPurchaseSucceeded, {this, &DeskController::OnPurchaseSucceededHandler});
  subscriptions_.Add(EventManager::OnSpecialModuleBoxAffectSlotPart,
                     {this, &DeskController::OnSpecialModuleBoxAffectSlotPartHandler});
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &DeskController::OnHighScoreModeHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &DeskController::OnPvpModeHandler});
}

void DeskController::OnDisable() { subscriptions_.Clear(); }

void DeskController::Start() {
  LoadFromPrefs();
  _spawnLevel = ModuleSpawnLevel();
  // Taken once, as the place SwitchPos(false) puts the desk back to.
  originalLocalPos = transform().localPosition;
  // Boxes fly in a moment after the scene shows, on real time so a paused start still gets them.
  engine::Ref<DeskController> self(this);
  engine::After(
      world(), 1.0f,
      [self] {
        if (DeskController* desk = self.Get()) {
          // Gift boxes go first, so when cells are short they take them before the VIP boxes do.
          desk->CheckLootBoxCollected();
          desk->CheckVIPCollected();
        }
      },
      true, this);
}

// --- adding modules -----------------------------------------------------------------------------

bool DeskController::IsFree(int listIndex) const {
  // Lets callers pass -1 or a stale index: anything outside the list simply counts as not free, as
  // does a cell whose reference is gone.
  if (listIndex < 0 || listIndex >= static_cast<int>(deskSlots.size())) return false;
  const DeskSlot* cell = deskSlots[static_cast<size_t>(listIndex)].Get();
  return cell && cell->slotState == RocketPartType::Empty;
}

bool DeskController::CheckFreeSlot() const {
  for (int i = 0; i < static_cast<int>(deskSlots.size()); ++i)
    if (IsFree(i)) return true;
  return false;
}

int DeskController::SelectFreeDeskSlot() {
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(deskSlots.size()); ++i)
    if (IsFree(i)) free.push_back(i);
  if (free.empty()) return -1;
  // The draw picks a place in `free`, not a cell: with cells 1, 4 and 6 empty it draws 0 to 2, and
  // a 2 gives cell 6.
  return free[static_cast<size_t>(world().random.Range(0, static_cast<int>(free.size())))];
}

int DeskController::GetSlotIndex(const DeskSlot* cell) const {
  for (size_t i = 0; i < deskSlots.size(); ++i)
    if (deskSlots[i].Get() == cell) return static_cast<int>(i);
  return -1;
}

int DeskController::AddPart(int slotIndex, SpawnPart part, int spawnLevel) {
  // The negative case has to be settled before the clamp, which would otherwise turn -1 into level
  // 1. With a desk level of 4, -1 gives 4, while an explicit 0 gives 1.
  if (spawnLevel < 0) spawnLevel = _spawnLevel;
  spawnLevel = std::clamp(spawnLevel, 1, InputManager::maxMergeLevel);
  // Checked before anything changes, so a full desk sends only the message: no OnPartAdded, no
  // sound and no save. It also means the free-cell search further down has a cell to find.
  if (!CheckFreeSlot()) {
    EventManager::OnMessageSent.Raise(NoFreeSlotMessage, glm::vec2(0.0f), 1.0f);
    return -1;
  }
  EventManager::OnPartAdded.Raise();

  RocketPartType drawn = RocketPartType::Booster;
  if (!moduleTypes.empty()) {
    // Each list entry has the same chance, so three kinds get a third each. The draw is made even
    // when the kind is then overruled below.
    drawn = moduleTypes[static_cast<size_t>(world().random.Range(0, static_cast<int>(moduleTypes.size())))];
  } else if (!deskSlots.empty() && deskSlots.front()) {
    // Every kind is at the cap: any of the three, as the first cell's module objects list them.
    const auto& parts = deskSlots.front()->Parts;
    if (!parts.empty())
      if (RocketPart* p = parts[static_cast<size_t>(world().random.Range(0, static_cast<int>(parts.size())))].Get())
        drawn = p->rocketPartType;
  }
  // A given cell that already holds something would lose it (and keep its old module drawn beside
  // the new one), so only a free cell is taken as given.
  if (!IsFree(slotIndex)) slotIndex = SelectFreeDeskSlot();

  // Order of precedence: until the merge step is finished the module is a booster, even if another
  // kind was asked for; after that a definite request wins; the drawn kind is used only when the
  // request names none.
  RocketPartType kind = drawn;
  if (engine::PrefsStore::Instance().GetInt(DeskController::kMergeFinishedKey, 0) != 1)
    kind = RocketPartType::Booster;
  else if (auto asked = KindOf(part))
    kind = *asked;

  deskSlots[static_cast<size_t>(slotIndex)]->Initialize(kind, spawnLevel);
  PlayDeskClip(&AudioClipCatalogue::addpart, 1.0f);
  SaveToPrefs();
  return slotIndex;
}

// --- save and load --------------------------------------------------------------------------------

void DeskController::SaveToPrefs() {
  // Rewrites the state and level of each live cell. A cell whose reference is gone is skipped, and
  // its keys keep their last values.
  for (size_t n = 0; n < deskSlots.size(); ++n) {
    const DeskSlot* cell = deskSlots[n].Get();
    if (!cell) continue;
    // The cell's own save index: while the crate's cell is out of the list, the cells after it
    // sit one place lower in the list but keep their keys.
    const int i = cell->SlotIndex() >= 0 ? cell->SlotIndex() : static_cast<int>(n);
    const RocketPartType s = cell->slotState;
    // Only modules have a level worth keeping. Empty cells and both box states save 0, so no level
    // from an earlier module stays behind in the key.
    const bool holdsModule =
        s != RocketPartType::Empty && s != RocketPartType::LootBox && s != RocketPartType::VipLootBox;
    SaveManager::SetInt(SaveManager::SlotLevel + i, holdsModule ? cell->PartLevel() : 0);
    SaveManager::SetInt(SaveManager::SlotType + i, static_cast<int>(s));
  }
}

void DeskController::LoadFromPrefs() {
  for (size_t n = 0; n < deskSlots.size(); ++n) {
    DeskSlot* cell = deskSlots[n].Get();
    if (!cell) continue;
    // Has to pick the index the same way SaveToPrefs does, or cells would read each other's
    // modules. A cell with save index 5 standing at place 4 of the list uses key 5 in both.
    const int i = cell->SlotIndex() >= 0 ? cell->SlotIndex() : static_cast<int>(n);
    // Kept as a plain number beside the cast, so the warning below can print a value that matches
    // no known kind.
    const int stored = SaveManager::GetInt(SaveManager::SlotType + i, 0);
    auto t = static_cast<RocketPartType>(stored);
    // Stars are never placed on the desk; anything else a desk cell cannot hold (a damaged save,
    // "sell") loads empty too.
    if (t == RocketPartType::VipLootBox) {
      cell->ShowLoadedVipLootBox();
    } else if (t == RocketPartType::LootBox) {
      cell->ShowLoadedLootBox();
    } else if (IsModuleKind(t)) {
      const int level = SaveManager::GetInt(SaveManager::SlotLevel + i, 0);
      // A module loads only at a level from 1 to the merge maximum. A saved level of -2, or one
      // above the maximum, is logged and the cell is emptied rather than the level being clamped.
      if (level >= 1 && level <= InputManager::maxMergeLevel) {
        cell->Initialize(t, level);
      } else if (level != 0) {
        engine::Log().warn("desk: cell {} saved a {} at level {}; it loads empty", i, NameOf(t), level);
        cell->Initialize(RocketPartType::Empty, 0);
        cell->slotPart = nullptr;
      }
      // Level 0: the cell keeps the state it was built with.
    } else {
      if (t != RocketPartType::Empty && t != RocketPartType::Star)
        engine::Log().warn("desk: cell {} saved state {}; it loads empty", i, stored);
      cell->Initialize(RocketPartType::Empty, 0);
      cell->slotPart = nullptr;
    }
  }
}

// --- what new modules may be --------------------------------------------------------------------

void DeskController::CheckAllModuleLevelsSoon() {
  engine::Ref<DeskController> self(this);
  // Calls are not merged: three changes within a tenth of a second run three checks. That does no
  // harm, as a repeated check on the same rocket gives the same list.
  engine::After(
      world(), 0.1f,
      [self] {
        if (DeskController* desk = self.Get()) desk->CheckAllModuleLevels();
      },
      false, this);
}

// Drops a kind from the draw once the rocket has it at the cap, since another one could not
// improve it. Without a rocket the list stays as it is, and a missing heat shield or fuel tank
// leaves its kind in. These two are only ever taken out here, while Booster can also be put back.
void DeskController::CheckAllModuleLevels() {
  const RocketController* rocket = _rocketController.Get();
  if (!rocket) return;
  const int cap = CurrentMergeCap();
  auto remove = [this](RocketPartType kind) {
    // Takes out every copy of the kind and does nothing when it is absent, so repeated checks are
    // fine.
    moduleTypes.erase(std::remove(moduleTypes.begin(), moduleTypes.end(), kind), moduleTypes.end());
  };
  if (const RocketPart* h = rocket->heatShield.Get(); h && h->Level() >= cap) remove(RocketPartType::HeatShield);
  if (const RocketPart* f = rocket->fuelTank.Get(); f && f->Level() >= cap) remove(RocketPartType::FuelTank);
  // Boosters count as done only when all of them reach the cap. With a cap of 10, levels 10, 10
  // and 9 keep Booster in the list, and 10, 10 and 10 take it out, as does a rocket with no
  // boosters.
  bool anyBelow = false;
  for (const BoosterController* b : rocket->AllBoosterParts())
    if (b->Level() < cap) anyBelow = true;
  if (!anyBelow)
    remove(RocketPartType::Booster);
  else if (std::find(moduleTypes.begin(), moduleTypes.end(), RocketPartType::Booster) == moduleTypes.end())
    moduleTypes.push_back(RocketPartType::Booster);
}

// --- boxes ----------------------------------------------------------------------------------------

void DeskController::CheckLootBoxCollected() {
  const int n = SaveManager::GetInt(SaveManager::loot_box_collected, 0);
  engine::Log().debug("{} lootboxCount", n);
  if (n <= 0 || !CheckFreeSlot()) return;
  // Stops at the count or at a full desk, whichever comes first: with 3 boxes and 2 free cells,
  // two are placed and one stays counted for a later call. Testing for a free cell before each
  // pass keeps SelectFreeDeskSlot from returning -1 as an index.
  for (int placed = 0; placed < n && CheckFreeSlot(); ++placed) {
    deskSlots[static_cast<size_t>(SelectFreeDeskSlot())]->LootBoxSpawn(true);
    CollectableBoxesUIController::IncreaseLootBox(-1);
    // Saved box by box, so the desk and the count move together.
    SaveToPrefs();
  }
  // Raised once for the whole batch, and only after at least one box was placed.
  EventManager::OnLootBoxSpawnedToDesk.Raise();
}

void DeskController::CheckVIPCollected() {
  // Works like the gift boxes, but raises no event when it is done.
  for (int n = SaveManager::GetInt(SaveManager::vip_collected, 0); n >= 1; --n) {
    if (!CheckFreeSlot()) return;
    deskSlots[static_cast<size_t>(SelectFreeDeskSlot())]->VipLootBoxSpawn();
    CollectableBoxesUIController::IncreaseVIPLootBox(-1);
    SaveToPrefs();
  }
}

void DeskController::CheckModuleBox() {
  Economy::CurrencyManager* wallet = _currencyManager.Get();
  // A purchase can come before a rocket has spawned and set the reference, hence the fallback to
  // the shared instance.
  if (!wallet) wallet = Economy::CurrencyManager::Instance();
  if (!wallet || !wallet->CheckModuleXIsAvailable()) return;
  if (engine::Animator* a = deskAnimator.Get()) a->SetTrigger("Open");
  // The desk hears this event too. Its own handler ignores `true`, so the lid is not triggered a
  // second time.
  EventManager::OnModuleXActivated.Raise(true);
}

// --- where the desk is ------------------------------------------------------------------------------

void DeskController::SwitchPos(bool away) { transform().localPosition = away ? awayPosition : originalLocalPos; }

void DeskController::GameModeCheckVisibility() {
  // Scaling to zero hides the desk but leaves it active, so its subscriptions hold and it can hear
  // the mode end. Both flags are tested, so leaving one mode does not show the desk while the
  // other is on.
  transform().localScale = glm::vec3(isHighScoreMode || isPvpMode ? 0.0f : 1.0f);
}

// --- handlers -------------------------------------------------------------------------------------

void DeskController::OnAddPartHandler() {
  AddPart(-1, SpawnPart::Random, -1);
  InterEventManager::OnUserBuyModule.Raise();
}

// The level travels through _spawnLevel, because AddPart is called with -1. With a reward at level
// 5 and a saved level of 3, AddPart reads 5 and the desk then returns to 3.
void DeskController::OnAddPartRewardedHandler(SpawnPart part, int level) {
  spawnPart = part;
  _spawnLevel = level;
  AddPart(-1, part, -1);
  spawnPart = SpawnPart::Random;
  _spawnLevel = ModuleSpawnLevel();
}

// The cell given here is used only if it is already free; otherwise AddPart picks another at
// random. The level is the desk's own.
void DeskController::OnAddPartVipLootBoxHandler(SpawnPart part, int slotIndex) {
  spawnPart = part;
  AddPart(slotIndex, part, -1);
  spawnPart = SpawnPart::Random;
}

void DeskController::OnRocketModuleChangedHandler() {
  // The save is made at once and only the pruning waits.
  SaveToPrefs();
  CheckAllModuleLevelsSoon();
}

void DeskController::OnSpecialModuleBoxAffectSlotPartHandler() { SaveToPrefs(); }

void DeskController::OnRocketSpawnedHandler(RocketController* rocket) {
  _rocketController = rocket;
  _currencyManager = Economy::CurrencyManager::Instance();
  CheckAllModuleLevelsSoon();
  CheckModuleBox();
}

void DeskController::OnLiftOffHandler(RocketController*) {
  // The desk stays where it is in the world while the rocket (and the camera) leave.
  transform().SetParent(nullptr, true);
}

void DeskController::OnModuleXActivatedHandler(bool active) {
  // Opening is done in CheckModuleBox, so only the end of the activation matters here.
  if (active) return;
  if (engine::Animator* a = deskAnimator.Get()) a->SetTrigger("Close");
}

void DeskController::OnPurchaseSucceededHandler() { CheckModuleBox(); }

void DeskController::OnHighScoreModeHandler(bool active) {
  isHighScoreMode = active;
  GameModeCheckVisibility();
}

void DeskController::OnPvpModeHandler(bool active) {
  isPvpMode = active;
  GameModeCheckVisibility();
}

void DeskController::OnShopPopupOpenedHandler(bool open) { SwitchPos(open); }

// No popup counts as a closed one and brings the desk back.
void DeskController::OnUpgradePanelVisualChangedHandler(PopupBase* popup) { SwitchPos(popup && popup->IsOpen()); }

}  // namespace Quillmark
