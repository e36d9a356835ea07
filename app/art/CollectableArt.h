#pragma once
// The box rows' looks, generated: a red gift box tied with a white ribbon and bow, a gold VIP box
// with a deep-red ribbon, a cyan jump chevron and a green fuel canister, each about two units
// across, facing the camera. The same models give the arrows' type icons (IconLibrary ids from
// CollectableIconId).
#include <string>

#include "engine/render/IconLibrary.h"
#include "world/CollectableType.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace app::art {

// The visual of one type under `parent`, named after the type.
engine::GameObject* BuildCollectableVisual(engine::World& w, Quillmark::CollectableType type, engine::Transform* parent);
// "collectable.LootBox" and so on; registered with the world's icon library on first use.
std::string CollectableIconId(engine::World& w, Quillmark::CollectableType type);

}  // namespace app::art
