#pragma once
// The scene build list and the app-level hooks the runner needs from the scenes.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace app {

class ScriptProbes;

struct SceneContext {
  std::filesystem::path assets;
  std::filesystem::path saveDir;
  ScriptProbes* probes = nullptr;
};

// Sets the World's build list (index 0 is the boot scene) and registers script probes.
void InstallScenes(engine::World& world, const SceneContext& ctx);
// Loads every data asset without starting the game; returns one line per problem.
std::vector<std::string> CheckAllData(const std::filesystem::path& assets);
// Centre of a named button (reference coordinates); false when there is none.
bool LocateClickable(engine::World& world, const std::string& name, glm::vec2& refPos);
// Presses a key for one frame by name (F1, Escape, Space ...).
void PressKey(engine::World& world, const std::string& key);

}  // namespace app
