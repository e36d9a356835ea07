/*
 * Turns a spawn request into a module kind, and kinds into text and back. Both text directions
 * search one table, so a name that NameOf takes from it parses back to the same value.
 */
#include "desk/RocketPartType.h"

#include <array>
#include <utility>

namespace Quillmark {

namespace {
constexpr std::array<std::pair<RocketPartType, std::string_view>, 8> kNames{{
    {RocketPartType::Empty, "Empty"},
    {RocketPartType::HeatShield, "HeatShield"},
    {RocketPartType::FuelTank, "FuelTank"},
    {RocketPartType::Booster, "Booster"},
    {RocketPartType::Sell, "Sell"},
    {RocketPartType::LootBox, "LootBox"},
    {RocketPartType::Star, "Star"},
    {RocketPartType::VipLootBox, "VipLootBox"},
}};
}  // namespace

// The numbers differ: SpawnPart::Booster is 1, which as a RocketPartType would be HeatShield.
// Random leaves the switch and gives nothing.
std::optional<RocketPartType> KindOf(SpawnPart part) {
  switch (part) {
    case SpawnPart::Booster:
      return RocketPartType::Booster;
    case SpawnPart::HeatShield:
      return RocketPartType::HeatShield;
    case SpawnPart::FuelTank:
      return RocketPartType::FuelTank;
    case SpawnPart::Random:
      break;
  }
  return std::nullopt;
}

bool IsModuleKind(RocketPartType type) {
  return type == RocketPartType::HeatShield || type == RocketPartType::FuelTank || type == RocketPartType::Booster;
}

std::string_view NameOf(RocketPartType type) {
  for (const auto& [value, name] : kNames)
    if (value == type) return name;
  // No row holds "?", so this text does not parse back to a kind.
  return "?";
}

std::optional<RocketPartType> ParseRocketPartType(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  return std::nullopt;
}

}  // namespace Quillmark
