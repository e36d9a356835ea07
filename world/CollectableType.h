#pragma once
// What a slot of the box rows holds. The values index the slot's visuals and the arrow's icons.
namespace Quillmark {

enum class CollectableType { LootBox = 0, VipLootBox = 1, HyperJump = 2, ExtraFuel = 3 };
inline constexpr int kCollectableTypeCount = 4;

// "LootBox", "VipLootBox", "HyperJump", "ExtraFuel".
const char* NameOf(CollectableType type);

}  // namespace Quillmark
