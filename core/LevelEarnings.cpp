/*
 * Holds one registered wallet as a pair: the interface pointer, and a Ref to its owning component
 * that decides whether Current may hand the pointer out.
 */
#include "core/LevelEarnings.h"

#include "engine/Object.h"

namespace Quillmark::Core {

namespace {
struct Registered {
  engine::Ref<engine::Component> owner;
  ILevelEarnings* earnings = nullptr;
};
Registered registered;
}  // namespace

ILevelEarnings* ILevelEarnings::Current() { return registered.owner ? registered.earnings : nullptr; }

void ILevelEarnings::SetCurrent(engine::Component* owner, ILevelEarnings* earnings) {
  if (!owner || !earnings) {
    registered = {};
    return;
  }
  // Replaces any earlier registration, so the latest wallet wins.
  registered = {owner, earnings};
}

void ILevelEarnings::ClearCurrent(const ILevelEarnings* earnings) {
  if (registered.earnings == earnings) registered = {};
}

}  // namespace Quillmark::Core
