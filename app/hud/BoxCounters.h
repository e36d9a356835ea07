#pragma once
// The box counters on the flight's screen: two pills under the currency counters at the top left,
// a gift-box pill and a VIP-box pill, each with its box's icon and its count, and above them
// the caption shown before lift-off. The canvas ("BoxCountersCanvas") carries
// CollectableBoxesUIController, which shows, hides, pops and counts them.
#include "engine/Ref.h"

namespace engine {
class World;
}
namespace Quillmark {
class CollectableBoxesUIController;
}

namespace app::hud {

inline constexpr const char* kBoxCountersCanvas = "BoxCountersCanvas";
inline constexpr const char* kLootBoxCounter = "LootBoxCounter";
inline constexpr const char* kVipBoxCounter = "VipBoxCounter";

engine::Ref<Quillmark::CollectableBoxesUIController> BuildBoxCounters(engine::World& w);

}  // namespace app::hud
