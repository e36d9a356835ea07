/*
 * Builds the box rows' objects and links them to one spawner. The spawner takes its settings
 * first, then its slot and arrow arrays are filled from the same objects that go into the returned
 * struct, so an index means the same box in both.
 */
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
  // Slots past a row's count never hold a box: off from the start, as every row leaves them.
  for (int i = settings.collectables.collectableCount; i < Quillmark::CollectablesData::kPoolSize; ++i) {
    // With a count of 4 and a pool of 6, indexes 4 and 5 are switched off yet stay in the
    // spawner's arrays. The count indexes the arrays directly, so it must not be negative.
    made.slots[i]->gameObject()->SetActive(false);
    made.arrows[i]->gameObject()->SetActive(false);
  }
  made.counters = hud::BuildBoxCounters(w);
  made.postprocess = w.CreateObject("PostProcessVolume")->AddComponent<engine::PostProcessVolume>();
  return made;
}

}  // namespace app::level
