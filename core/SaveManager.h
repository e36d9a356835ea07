#pragma once
// Typed persistence over the engine's preferences store. Names every key the game declares (each
// key's text equals its field name) and adds bool and long on top of the store's int, float and
// string: a bool is an int (greater than 0 reads true), a long is its decimal text. Writes reach
// the store at once and are visible to every later read; the store commits them at the end of
// the frame, and Save commits now. Readers always pass their own default. Static, for the process.
#include <cstdint>
#include <span>
#include <string>

#include "core/SaveKey.h"

// clang-format off
// X(name) for every declared key, in declaration order.
#define QUILLMARK_SAVE_KEYS(X)                                                                    \
  X(isUserWinPvp) X(unlockedSkillIndex) X(selectedSkillIndex) X(rocketLevel) X(isFirstMerge)     \
  X(currentPlanet) X(targetPlanet) X(isFirstBuy) X(SlotType) X(SlotLevel) X(ModuleSpawnLevel)    \
  X(loot_box_collected) X(vip_collected) X(star_collected) X(loot_box_piece_collected)           \
  X(FirstLoad) X(HighScoreBeatIndex) X(add_part_index) X(add_part_cost)                          \
  X(shop_subscription_dollar_multiplier) X(shop_subscription_diamond_multiplier)                 \
  X(dollar_income_index) X(diamond_income_index) X(dollar_income_cost) X(diamond_income_cost)    \
  X(rewarded_income_cost) X(offline_earning_index) X(offline_earning_cost)                       \
  X(module_base_level_index) X(module_base_level_cost) X(lift_off_success) X(FirstLevelSucced)   \
  X(LiftOff) X(IsHighScoreAdjusted) X(IsRocketAdjusted) X(IsDollarIncomeAdjusted)                \
  X(IsDiamondIncomeAdjusted) X(Finish) X(DragAndDrop) X(Launch) X(buy) X(Merge) X(holdForSpeed)  \
  X(MergeLevel) X(UserLevel) X(UserExp) X(HsHighScore) X(HighScore) X(is_new_rocket_alert)       \
  X(new_rocket_index) X(is_first_landed_to_planet_) X(is_saga_map_showed_per_planet_session)     \
  X(is_rocket_equipped_) X(equipped_rocket_index) X(is_rocket_new_) X(is_rocket_unlocked_)       \
  X(is_planet_unlocked_) X(planet_) X(TutorialState) X(is_tutorial_finished) X(interTimer)       \
  X(isNoAds) X(isSubscribed) X(first_inter) X(Date) X(IsRateUsOpen) X(BlueprintData)             \
  X(star_spawed) X(star_lift_off_value) X(collected_index_) X(vip_box_take_lift_off_value)       \
  X(vip_box_spawed) X(rocketInvest) X(PurchasePercent) X(UpgradeLevel) X(UpgradeLevelMaxLevel)   \
  X(facility_unlock_liftoff_count) X(InAppPopupIndex) X(IdlePanelVisitCount) X(PlayerName)       \
  X(PlayerRank) X(PlayerBaseRank) X(LiftOffCountBeforePlayHighScoreMode)                         \
  X(IsLastPlayedModeHighScore)
// clang-format on

namespace Quillmark::Core {

class SaveManager {
 public:
  SaveManager() = delete;

#define QUILLMARK_DECLARE_SAVE_KEY(keyName) static const SaveKey keyName;
  QUILLMARK_SAVE_KEYS(QUILLMARK_DECLARE_SAVE_KEY)
#undef QUILLMARK_DECLARE_SAVE_KEY

  // Every declared key in declaration order.
  static std::span<const SaveKey* const> All();

  static void SetBool(const SaveKey& key, bool value);
  static bool GetBool(const SaveKey& key, bool defaultValue);
  // Absent key: value false, returns false.
  static bool TryGetBool(const SaveKey& key, bool& value);

  static void SetInt(const SaveKey& key, int value);
  static int GetInt(const SaveKey& key, int defaultValue);
  // Absent key: value 0, returns false; a stored 0 returns true.
  static bool TryGetInt(const SaveKey& key, int& value);

  static void SetLong(const SaveKey& key, int64_t value);
  // Text that is not a decimal long (or does not fit one) gives the default, with a log line.
  static int64_t GetLong(const SaveKey& key, int64_t defaultValue);

  static void SetFloat(const SaveKey& key, float value);
  static float GetFloat(const SaveKey& key, float defaultValue);
  static bool TryGetFloat(const SaveKey& key, float& value);

  static void SetString(const SaveKey& key, const std::string& value);
  static std::string GetString(const SaveKey& key, const std::string& defaultValue);
  static bool TryGetString(const SaveKey& key, std::string& value);

  static bool HasKey(const SaveKey& key);
  // Commits pending writes to disk now.
  static void Save();
};

}  // namespace Quillmark::Core
