#include "world/IdleManager.h"

#include <chrono>
#include <limits>

#include "core/EventManager.h"
#include "core/RemoteVariableSO.h"
#include "core/SaveManager.h"
#include "core/WarnOnce.h"
#include "economy/IdleController.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "world/PlanetsData.h"

namespace Quillmark::Economy {

int64_t IdleManager::CapacityMultiplier() const {
  if (remoteCashBoxCapacityMultiplier) return remoteCashBoxCapacityMultiplier->value();
  if (Core::WarnOnce::First("IdleManager: no capacity multiplier"))
    engine::Log().error("IdleManager: no remote value wired for the cash-box capacity multiplier; using {}",
                        kDefaultCapacityMultiplier);
  return kDefaultCapacityMultiplier;
}

template <class Fn>
void IdleManager::ForEachReachedPlanet(Fn&& fn) {
  if (!planetsData) return;
  const int current = currentPlanetIndex ? currentPlanetIndex()
                                         : Core::SaveManager::GetInt(Core::SaveManager::currentPlanet, 0);
  for (int p = 0; p < planetsData->Length() && p <= current; ++p) {
    const PlanetData& planet = planetsData->data[static_cast<size_t>(p)];
    if (planet.isDummy) break;
    fn(planet.idleParameters, p);
  }
}

void IdleManager::Credit(const IdleController& idle, int missions, int planetIndex) {
  const int64_t multiplier = CapacityMultiplier();
  idle.TransferDollarsToCashBox(missions, planetIndex, multiplier);
  if (const CashBoxSlot* slot = idle.cashBox.GetCashBoxSlot(CurrencyType::Dollar, planetIndex))
    currentCurrency = slot->GetCurrent(planetIndex);
  cappacity = idle.Capacity(planetIndex, multiplier);
}

void IdleManager::CreditMissionsSinceLastRun() {
  const auto now = world().wallClock().Now();
  ForEachReachedPlanet([&](const IdleController& idle, int p) {
    const RocketStateAndTime s = idle.GetRocketStateAndTime(p, now);
    engine::Log().debug("flight :{} remaining : {} isLifted: {} Planet : {}lastLiftOff : {}", s.flightAmount,
                        s.remainingSecond, s.isRocketLifted ? "True" : "False", p,
                        engine::PrefsStore::Instance().GetString(IdleController::LastLiftOffDateKey(p)));
    // Drop the completed missions and keep the phase: the cycle now started as many seconds ago
    // as the current mission has run. A date ahead of now (the clock went back) comes back to now.
    idle.SetLastLiftOffDate(p, now - std::chrono::seconds(s.SecondsIntoMission(idle.liftOffSecond, idle.arriveSecond)));
    Credit(idle, s.flightAmount, p);
  });
  // One transaction for every planet's date and credit: measured cheaper than one per planet on
  // a file store (bench/IdleBench.cpp), and a kill keeps all of them or none.
  engine::PrefsStore::Instance().Save();
}

void IdleManager::CheckArrivals() {
  const auto now = world().wallClock().Now();
  bool credited = false;
  ForEachReachedPlanet([&](const IdleController& idle, int p) {
    const RocketStateAndTime s = idle.GetRocketStateAndTime(p, now);
    if (!s.isRocketLifted || isCashBoxIncreased) {
      isCashBoxIncreased = false;
    } else if (s.remainingSecond <= 1) {
      isCashBoxIncreased = true;
      // The next mission starts now on the pad. Missions completed since the date and not seen
      // arriving (skipped by the flag, or finished between two checks) would be lost with the
      // date, so they are paid with this one.
      idle.SetLastLiftOffDate(p, now);
      Credit(idle, s.flightAmount >= std::numeric_limits<int>::max() ? s.flightAmount : s.flightAmount + 1, p);
      credited = true;
    }
  });
  if (credited) engine::PrefsStore::Instance().Save();
}

bool IdleManager::isTimerRunning() const { return timer_.IsRunning(); }

engine::Routine IdleManager::Timer() {
  while (true) {
    co_await engine::WaitForSeconds{1.0f};
    CheckArrivals();
  }
}

void IdleManager::StartTimer() {
  timer_.Stop();
  timer_ = StartRoutine(Timer());
}

void IdleManager::OnClaimStateFinishedHandler() { StartTimer(); }

void IdleManager::Start() {
  started_ = true;
  CreditMissionsSinceLastRun();
  if (engine::PrefsStore::Instance().GetInt(kClaimKey, 0) > 0) StartTimer();
}

void IdleManager::OnEnable() {
  subscriptions_.Clear();
  subscriptions_.Add(Core::EventManager::OnClaimStateFinished, {this, &IdleManager::OnClaimStateFinishedHandler});
  // Deactivation stopped the routine; coming back after the first frame picks the check up again.
  if (started_ && !timer_.IsRunning() && engine::PrefsStore::Instance().GetInt(kClaimKey, 0) > 0) StartTimer();
}

void IdleManager::OnDisable() { subscriptions_.Clear(); }

}  // namespace Quillmark::Economy
