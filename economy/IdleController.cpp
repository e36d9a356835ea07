/*
 * Turns stored per-planet text and numbers into a rocket level, a mission phase and a capped
 * dollar credit. Each planet's keys start with its index, so planets never share state. Asking for
 * the phase goes through GetLastLiftOffDate, which may write a new start date, so that query can
 * change the store.
 */
#include "economy/IdleController.h"

#include <algorithm>
#include <limits>

#include "core/WarnOnce.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace Quillmark::Economy {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// a x b for non-negative factors, the largest amount when it would not fit.
int64_t SaturatingMultiply(int64_t a, int64_t b) {
  if (a <= 0 || b <= 0) return 0;
  // Dividing first avoids the overflow it tests for: with b = 2, a may reach kMax / 2, and one
  // more saturates. The line above has already ruled out b = 0.
  return a > kMax / b ? kMax : a * b;
}

}  // namespace

std::string IdleController::BoosterKey(int planetIndex) { return std::to_string(planetIndex) + "Booster"; }

std::string IdleController::LastLiftOffDateKey(int planetIndex) {
  return std::to_string(planetIndex) + "lastLiftOffDate";
}

int IdleController::GetIdleUpgradeIndex(int planetIndex) const {
  // The floor of 1 keeps a stored zero from turning both revenue and cap into zero.
  return std::max(engine::PrefsStore::Instance().GetInt(BoosterKey(planetIndex), 1), 1);
}

void IdleController::SetIdleUpgradeIndex(int value, int planetIndex) const {
  engine::PrefsStore::Instance().SetInt(BoosterKey(planetIndex), value);
}

IdleController::TimePoint IdleController::GetLastLiftOffDate(int planetIndex, TimePoint now) const {
  auto& store = engine::PrefsStore::Instance();
  const std::string key = LastLiftOffDateKey(planetIndex);
  if (store.HasKey(key)) {
    const std::string text = store.GetString(key);
    if (auto date = engine::ParseDate(text, engine::DateZone::Local)) return *date;
    if (Core::WarnOnce::First("idle date " + key))
      engine::Log().warn("{} holds \"{}\", not a date; the mission cycle starts again now", key, text);
  }
  SetLastLiftOffDate(planetIndex, now);
  // Cut to whole seconds like the stored text, so a first read yields an elapsed time of 0.
  return std::chrono::floor<std::chrono::seconds>(now);
}

void IdleController::SetLastLiftOffDate(int planetIndex, TimePoint date) const {
  engine::PrefsStore::Instance().SetString(LastLiftOffDateKey(planetIndex),
                                           engine::FormatDate(std::chrono::floor<std::chrono::seconds>(date),
                                                              engine::DateZone::Local));
}

RocketStateAndTime IdleController::GetRocketStateAndTime(int planetIndex, TimePoint now) const {
  const TimePoint date = GetLastLiftOffDate(planetIndex, now);
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - date).count();
  return RocketStateAndTime::FromElapsed(liftOffSecond, arriveSecond, elapsed);
}

int64_t IdleController::Capacity(int planetIndex, int64_t capacityMultiplier) const {
  // Revenue 100 at level 3 with multiplier 5 gives a cap of 1500.
  return SaturatingMultiply(SaturatingMultiply(initialRevenue, GetIdleUpgradeIndex(planetIndex)), capacityMultiplier);
}

void IdleController::TransferDollarsToCashBox(int missions, int planetIndex, int64_t capacityMultiplier) const {
  const CashBoxSlot* slot = cashBox.GetCashBoxSlot(CurrencyType::Dollar, planetIndex);
  if (!slot) return;
  const int64_t current = slot->GetCurrent(planetIndex);
  const int64_t cap = Capacity(planetIndex, capacityMultiplier);
  // The remote multiplier raises the cap, not the earnings: 4 missions at revenue 100 and level 3
  // earn 1200. On top of 500 in the box that makes 1700, stored as 1500 under a cap of 1500.
  const int64_t earned =
      SaturatingMultiply(SaturatingMultiply(missions, initialRevenue), GetIdleUpgradeIndex(planetIndex));
  // Compares with the room left because adding first could overflow; this relies on a current
  // amount of zero or more.
  const int64_t sum = earned > kMax - current ? kMax : current + earned;
  // A box already above the cap (the multiplier was lowered) is brought down to it, as ever.
  slot->SetCurrent(std::min(sum, cap), planetIndex);
}

}  // namespace Quillmark::Economy
