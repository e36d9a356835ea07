#include "app/scenes/level/CollectablesSection.h"

#include "app/hud/BoxCounters.h"
#include "app/scenes/level/LevelSceneSettings.h"
#include "app/templates/CollectableTemplate.h"
#include "engine/World.h"
#include "engine/render/PostProcessVolume.h"
#include "world/CollectableBase.h"
#include "world/CollectableNewIndicator.h"
#include "world/CollectableSpawner.h"

namespace app::level {

LevelCollectables BuildCollectablesSection(engine::World& w, const LevelSceneSettings& settings) {
  LevelCollectables made;
  auto* spawner = w.CreateObject("CollectableSpawner")->AddComponent<Quillmark::CollectableSpawner>();
  spawner->Apply(settings.collectables);
  made.spawner = spawner;
  for (int i = 0; i < Quillmark::CollectablesData::kPoolSize; ++i) {
    made.slots[i] = templates::BuildCollectableSlot(w, i);
    made.arrows[i] = templates::BuildCollectableArrow(w, i);
    spawner->collectables[i] = made.slots[i];
    spawner->collectableNewIndicators[i] = made.arrows[i];
  }
  made.counters = hud::BuildBoxCounters(w);
  made.postprocess = w.CreateObject("PostProcessVolume")->AddComponent<engine::PostProcessVolume>();
  return made;
}

}  // namespace app::level
