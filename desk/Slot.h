#pragma once
// A cell that holds one module: a desk cell, a rocket cell or the sell button. The cell's state
// says what it holds (empty, a module kind, a box, or "sell"); it carries one module object per
// kind, in the order heat shield, fuel tank, booster, and shows at most one of them. A component
// on the cell object, made by the desk and rocket builders.
#include <vector>

#include "desk/RocketPartType.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark {

class RocketPart;

class Slot : public engine::Component {
 public:
  RocketPartType slotState = RocketPartType::Empty;
  std::vector<engine::Ref<RocketPart>> Parts;  // heat shield, fuel tank, booster
  engine::Ref<RocketPart> slotPart;            // the module object in use, or none
  // The box objects of a desk cell (the boxes' own components sit on them).
  engine::Ref<engine::GameObject> lootBox;
  engine::Ref<engine::GameObject> vipLootBox;
  engine::Ref<engine::GameObject> slotStar;

  // Puts the cell in a state with a module level; returns the transform of what it now shows.
  virtual engine::Transform* Initialize(RocketPartType rocketPartType, int level);
  // The module object of a kind; none for any other value.
  RocketPart* GetRocketPart(RocketPartType rocketPartType) const;
  // The level of the module in use, 0 without one.
  int PartLevel() const;
};

}  // namespace Quillmark
