#pragma once
// Where a cell sits on a rocket. Each value's name is also the save key that holds the level of
// the module in that position (0 = none), so the names never change once shipped.
#include <optional>
#include <span>
#include <string_view>

namespace Quillmark {

enum class SlotPosition : int {
  Center = 0,
  BottomLeft = 1,
  MiddleLeft1 = 2,
  MiddleLeft2 = 3,
  TopLeft = 4,
  BottomRight = 5,
  MiddleRight1 = 6,
  MiddleRight2 = 7,
  TopRight = 8,
  FuelTank = 9,
  HeatShield = 10,
  BoosterTen = 11,
  BoosterEleven = 12,
  BoosterTwelve = 13,
  BoosterThirteen = 14,
  BoosterFourteen = 15,
};

// "Center", "BottomLeft", ..., "BoosterFourteen"; "?" out of range.
std::string_view NameOf(SlotPosition position);
std::optional<SlotPosition> ParseSlotPosition(std::string_view name);
// Every position in value order.
std::span<const SlotPosition> AllSlotPositions();
// A booster goes in every position but the fuel tank's and the heat shield's.
bool IsBoosterPosition(SlotPosition position);

}  // namespace Quillmark
