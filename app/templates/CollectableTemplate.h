#pragma once
// One slot of the box rows and its arrow, made once per scene for each of the six places of the
// pool. The slot ("Collectable<i>") carries CollectableBase with one visual per type (only the
// current type's is on) and a confetti burst; it starts shrunk to nothing until a row places it.
// The arrow ("CollectableIndicator<i>") is a small world-space canvas: a red arrow with the box
// type's icon and the distance ("61m") beyond it, turned as a whole toward its box; it starts
// hidden until a row points it at a box.
namespace engine {
class World;
}
namespace Quillmark {
class CollectableBase;
class CollectableNewIndicator;
}  // namespace Quillmark

namespace app::templates {

inline constexpr const char* kCollectable = "Collectable";
inline constexpr const char* kCollectableIndicator = "CollectableIndicator";
// The arrow's canvas: reference units and how big one is in the world.
inline constexpr float kArrowCanvasSize = 1100.0f;
inline constexpr float kArrowCanvasUnit = 0.008f;

Quillmark::CollectableBase* BuildCollectableSlot(engine::World& w, int index);
Quillmark::CollectableNewIndicator* BuildCollectableArrow(engine::World& w, int index);

}  // namespace app::templates
