#pragma once
// A planet's idle rocket: the designer's mission timing, revenue and upgrade base and its cash
// box (the `idleParameters` of the planet record, assets/planets.json), and the planet's idle
// state in the preferences store: the rocket level "{p}Booster", the start of the current
// mission cycle "{p}lastLiftOffDate" and the cash-box amounts. Read-only once loaded; every
// "now" is handed in by the caller (World::wallClock()), so tests drive the calendar.
#include <chrono>
#include <cstdint>
#include <string>

#include "economy/CashBox.h"
#include "economy/RocketStateAndTime.h"

namespace Quillmark::Economy {

class IdleController {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  int liftOffSecond = 0;  // on the pad before each mission
  int arriveSecond = 0;   // in flight for each mission
  CashBox cashBox;
  int64_t initialRevenue = 0;      // dollars per mission at level 1
  int64_t initialUpgradeCost = 0;  // the upgrade price is level x this

  int Cycle() const { return liftOffSecond + arriveSecond; }

  static std::string BoosterKey(int planetIndex);
  static std::string LastLiftOffDateKey(int planetIndex);

  // The idle rocket level, 1 when never upgraded (and for a stored level below 1).
  int GetIdleUpgradeIndex(int planetIndex) const;
  // Writes the level; the upgrade that calls it commits the store once with its charge.
  void SetIdleUpgradeIndex(int value, int planetIndex) const;

  // The start of the current cycle. A planet read for the first time starts now (the date is
  // written). A stored text that does not read as a date is treated the same way: it is replaced
  // by now with one log line, and the cash box keeps what it holds.
  TimePoint GetLastLiftOffDate(int planetIndex, TimePoint now) const;
  // Writes the date in whole seconds, local time ("12/25/2026 1:05:09 PM"); no commit.
  void SetLastLiftOffDate(int planetIndex, TimePoint date) const;

  RocketStateAndTime GetRocketStateAndTime(int planetIndex, TimePoint now) const;

  // The dollar cap of the idle credit: r x level x the remote multiplier, saturating at the
  // largest 64-bit amount.
  int64_t Capacity(int planetIndex, int64_t capacityMultiplier) const;
  // Adds `missions` x r x level to the dollar slot, stopping at the cap (saturating, so a clock
  // set centuries ahead fills the box instead of wrapping it negative). Raises the cash-box
  // events through the slot, even when the amount is unchanged; a box without a dollar slot is
  // left alone. No commit: the caller's action commits.
  void TransferDollarsToCashBox(int missions, int planetIndex, int64_t capacityMultiplier) const;
};

}  // namespace Quillmark::Economy
