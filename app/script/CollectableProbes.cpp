#include "app/script/CollectableProbes.h"

#include <cstdio>
#include <string>

#include "app/script/FlowProbes.h"
#include "app/script/ScriptProbes.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "engine/World.h"
#include "world/CollectableBase.h"
#include "world/CollectableSpawner.h"

namespace app::script {

namespace {

using Quillmark::Core::EventManager;

Quillmark::CollectableSpawner* Spawner() {
  auto* managers = Quillmark::InstanceManager::Managers::instance();
  return managers ? managers->collectableSpawner.Get() : nullptr;
}

}  // namespace

void AddCollectableProbes(engine::World&, ScriptProbes& probes) {
  // The rows laid out in this flight (0 before the first).
  probes.Add("collectables.row", [](engine::World&, const std::string&) -> std::string {
    const Quillmark::CollectableSpawner* s = Spawner();
    return s ? std::to_string(s->currentPhase) : "none";
  });
  // What the row's slots hold, in slot order: "LootBox,VipLootBox,LootBox,...".
  probes.Add("collectables.types", [](engine::World&, const std::string&) -> std::string {
    const Quillmark::CollectableSpawner* s = Spawner();
    if (!s) return "none";
    std::string out;
    for (int i = 0; i < s->collectableCount && i < Quillmark::CollectableSpawner::kPoolSize; ++i) {
      const Quillmark::CollectableBase* slot = s->collectables[i].Get();
      if (!out.empty()) out += ',';
      out += slot ? Quillmark::NameOf(slot->collectableType()) : "none";
    }
    return out;
  });
  // Boxes collected since the scene was built.
  probes.Add("collectables.collected", [](engine::World&, const std::string&) -> std::string {
    const Quillmark::CollectableSpawner* s = Spawner();
    return s ? std::to_string(s->collections()) : "none";
  });
  // The slot of the last collection ("none" before any).
  probes.Add("collectables.lastSlot", [](engine::World&, const std::string&) -> std::string {
    const Quillmark::CollectableSpawner* s = Spawner();
    return s && s->lastCollectedIndex() >= 0 ? std::to_string(s->lastCollectedIndex()) : "none";
  });
  // The message of the last collection ("none" before any).
  probes.Add("collectables.message", [](engine::World&, const std::string&) -> std::string {
    const Quillmark::CollectableSpawner* s = Spawner();
    if (!s || s->lastCollectedIndex() < 0) return "none";
    const Quillmark::CollectableBase* slot = s->collectables[s->lastCollectedIndex()].Get();
    return slot ? slot->lastMessage() : "none";
  });
  // collectableBox.N: where slot N stands, "x y" to one decimal, for steering.
  probes.Add("collectableBox.", [](engine::World&, const std::string& key) -> std::string {
    const Quillmark::CollectableSpawner* s = Spawner();
    const std::string& index = key;  // what follows "collectableBox."
    if (!s || index.size() != 1 || index[0] < '0' || index[0] > '5') return "none";
    const Quillmark::CollectableBase* slot = s->collectables[index[0] - '0'].Get();
    if (!slot) return "none";
    const glm::vec3 at = slot->transform().position();
    char text[48];
    std::snprintf(text, sizeof text, "%.1f %.1f", static_cast<double>(at.x), static_cast<double>(at.y));
    return text;
  });
  // The saga map's high-score button: OnHighScoreMode(true).
  probes.AddAction("Raise.OnHighScoreMode",
                   [](engine::World& w) { QueueForNextFrame(w, [] { EventManager::OnHighScoreMode.Raise(true); }); });
  // A normal flight's start, as the score keeper announces the mode at each spawn of the
  // player's rocket: OnHighScoreMode(false).
  probes.AddAction("Raise.OnNormalMode",
                   [](engine::World& w) { QueueForNextFrame(w, [] { EventManager::OnHighScoreMode.Raise(false); }); });
}

}  // namespace app::script
