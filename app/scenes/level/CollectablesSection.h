#pragma once
// The level's section for the box rows, built in this order: "CollectableSpawner" with the
// spawner (its numbers from collectables.json), the six slots "Collectable0".."Collectable5" and
// their arrows "CollectableIndicator0".."5" (app/templates/CollectableTemplate), the box
// counters' canvas (app/hud/BoxCounters), and "PostProcessVolume", the scene's screen effects,
// which the hyper jump's flash plays on. LevelScene.cpp hands the spawner the planet chain and
// puts the spawner and the volume in Managers.
#include <array>

#include "engine/Ref.h"
#include "world/CollectablesData.h"

namespace engine {
class PostProcessVolume;
class World;
}  // namespace engine
namespace Quillmark {
class CollectableBase;
class CollectableBoxesUIController;
class CollectableNewIndicator;
class CollectableSpawner;
}  // namespace Quillmark

namespace app {
struct LevelSceneSettings;
}

namespace app::level {

struct LevelCollectables {
  engine::Ref<Quillmark::CollectableSpawner> spawner;
  std::array<engine::Ref<Quillmark::CollectableBase>, Quillmark::CollectablesData::kPoolSize> slots;
  std::array<engine::Ref<Quillmark::CollectableNewIndicator>, Quillmark::CollectablesData::kPoolSize> arrows;
  engine::Ref<Quillmark::CollectableBoxesUIController> counters;
  engine::Ref<engine::PostProcessVolume> postprocess;
};

LevelCollectables BuildCollectablesSection(engine::World& w, const LevelSceneSettings& settings);

}  // namespace app::level
