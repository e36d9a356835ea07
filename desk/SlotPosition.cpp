/*
 * Converts cell positions to names and back, using the enum's number as the index into one table.
 */
#include "desk/SlotPosition.h"

#include <array>

namespace Quillmark {

namespace {
// The order must follow the enum's numbers. RocketSlot saves levels under these names and the
// rocket file lists mounts by them, so a changed name no longer finds either.
constexpr std::array<std::string_view, 16> kNames{
    "Center",        "BottomLeft",    "MiddleLeft1",     "MiddleLeft2",    "TopLeft",    "BottomRight",
    "MiddleRight1",  "MiddleRight2",  "TopRight",        "FuelTank",       "HeatShield", "BoosterTen",
    "BoosterEleven", "BoosterTwelve", "BoosterThirteen", "BoosterFourteen"};

// Built at compile time from the numbers 0 to 15, so the span handed out stays valid for the whole
// run.
constexpr std::array<SlotPosition, 16> kAll = [] {
  std::array<SlotPosition, 16> a{};
  for (int i = 0; i < 16; ++i) a[static_cast<size_t>(i)] = static_cast<SlotPosition>(i);
  return a;
}();
}  // namespace

std::string_view NameOf(SlotPosition position) {
  const int i = static_cast<int>(position);
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(i)] : "?";
}

std::optional<SlotPosition> ParseSlotPosition(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<SlotPosition>(i);
  return std::nullopt;
}

std::span<const SlotPosition> AllSlotPositions() { return kAll; }

bool IsBoosterPosition(SlotPosition position) {
  // The "?" test turns away numbers outside the table, which the first two comparisons would let
  // through.
  return position != SlotPosition::FuelTank && position != SlotPosition::HeatShield && NameOf(position) != "?";
}

}  // namespace Quillmark
