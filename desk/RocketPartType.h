#pragma once
// What a module is and what a cell holds. RocketPartType is both: values 1 to 3 are the three
// module kinds, and a cell's state can be any value (empty, a kind, the sell button, a box).
// SpawnPart asks for a kind when a module is created; it is numbered differently, so it is never
// cast to RocketPartType: KindOf translates it. Both travel on the event bus by value.
#include <optional>
#include <string_view>

namespace Quillmark {

enum class RocketPartType : int {
  Empty = 0,
  HeatShield = 1,
  FuelTank = 2,
  Booster = 3,
  Sell = 4,
  LootBox = 5,
  Star = 6,
  VipLootBox = 7,
};

enum class SpawnPart : int {
  Random = 0,  // the creator draws the kind
  Booster = 1,
  HeatShield = 2,
  FuelTank = 3,
};

// The kind a spawn request asks for; Random (or a value out of range) asks for none.
std::optional<RocketPartType> KindOf(SpawnPart part);
// The three module kinds in the order a cell keeps its module objects.
inline constexpr RocketPartType kModuleKinds[] = {RocketPartType::HeatShield, RocketPartType::FuelTank,
                                                  RocketPartType::Booster};
bool IsModuleKind(RocketPartType type);
// "Empty", "HeatShield", ...; "?" for a value out of range. For logs and data files.
std::string_view NameOf(RocketPartType type);
// The value named so (as NameOf writes it), or nothing.
std::optional<RocketPartType> ParseRocketPartType(std::string_view name);

}  // namespace Quillmark
