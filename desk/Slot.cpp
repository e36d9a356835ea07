/*
 * Holds the lookups that all cells share: a module object by kind, and the level of the module in
 * use.
 */
#include "desk/Slot.h"

#include "desk/RocketPart.h"

namespace Quillmark {

engine::Transform* Slot::Initialize(RocketPartType, int) { return nullptr; }

RocketPart* Slot::GetRocketPart(RocketPartType type) const {
  size_t i = 0;
  switch (type) {
    case RocketPartType::HeatShield:
      i = 0;
      break;
    case RocketPartType::FuelTank:
      i = 1;
      break;
    case RocketPartType::Booster:
      i = 2;
      break;
    default:
      return nullptr;
  }
  // Parts may hold fewer than three objects; a kind past its end gives null.
  return i < Parts.size() ? Parts[i].Get() : nullptr;
}

int Slot::PartLevel() const {
  const RocketPart* p = slotPart.Get();
  return p ? p->Level() : 0;
}

}  // namespace Quillmark
