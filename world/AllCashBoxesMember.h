#pragma once
// One row of the cash-box list: a reached planet's name and icon, a bar over its idle rocket's
// mission cycle, the dollars waiting in its box against the cap, a claim button and the price of
// the next idle rocket level. Made by IdleAllCashBoxesController from its row template and
// destroyed by it at the next opening; it listens to the cash-box events only while enabled (the
// events are name-only and outlive the bus's teardown).
#include <cstdint>
#include <memory>

#include "core/SubscriptionSet.h"
#include "economy/CurrencyType.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Label;
class Slider;
class Image;
}  // namespace engine

namespace Quillmark {
class PlanetsData;
namespace Core {
class RemoteIntegerSO;
}
}  // namespace Quillmark

namespace Quillmark::Economy {

class CurrencyManager;

class AllCashBoxesMember : public engine::Component {
 public:
  static constexpr int kMaxLevel = 400;           // InputManager::maxMergeLevel
  static constexpr int kLastUpgradableLevel = 34;  // maxMergeLevel - dummyPlanetCount - 1

  // --- set by the list (row template and controller) before Initialize
  int planetIndex = 0;
  std::shared_ptr<const PlanetsData> planetsData;
  const Core::RemoteIntegerSO* remoteCashBoxCapacityMultiplier = nullptr;
  engine::Ref<engine::Label> planetName, dollarInfo, upgradeDollarInfo;
  engine::Ref<engine::Image> planetIcon;
  engine::Ref<engine::Button> claimBtn, upgradeButton;
  engine::Ref<engine::Slider> totalLiftOffArriveDurationSlider;
  engine::Ref<engine::GameObject> dollarIcon;  // pulses when a mission completes in view

  // Read by the list and tests.
  int64_t upgradeDollarAmount = 0;
  float totalDuration() const { return totalDuration_; }
  float currentDuration() const { return currentDuration_; }
  int64_t GetCurrentDollar() const { return currentDollar_; }
  int64_t capacityDollar() const { return capacityDollar_; }
  bool isBoosterMax() const { return isBoosterMax_; }
  bool timerRunning() const { return timerRunning_; }

  void Initialize();
  // The bar runs for a row in view: the list refreshes it on real time while it runs.
  void StartTimer();
  void StopTimer();
  void RefreshBar();
  // Pays the waiting dollars times `multiplier` into the wallet and empties the box; one store
  // commit for both.
  void ClaimOnClicked(int multiplier);
  // Empties the box without paying (the claim-all pays for every row at once).
  void ResetCashBox();
  // Buys the next idle rocket level at the shown price; one store commit for level and charge.
  void Upgrade();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ComputeValues();  // bar, waiting dollars, cap, price and texts
  void ComputeCap();
  void ComputePrice();
  void WriteTexts();
  void OnAnyCashBoxChangedHandler(CurrencyType currency);
  void OnIdleUpgradeFromAllCashBoxesHandler();

  float totalDuration_ = 0.0f;
  float currentDuration_ = 0.0f;
  int64_t currentDollar_ = 0;
  int64_t capacityDollar_ = 0;
  bool isBoosterMax_ = false;
  bool timerRunning_ = false;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
