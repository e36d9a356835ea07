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
struct AppAssets;

struct SceneContext {
  std::filesystem::path assets;
  std::filesystem::path saveDir;
  ScriptProbes* probes = nullptr;
  // What start-up loaded (LoadAppAssets), already installed; the scenes take their plain values.
  const AppAssets* loaded = nullptr;
};

// Sets the World's build list (index 0 is the boot scene) and registers script probes.
void InstallScenes(engine::World& world, const SceneContext& ctx);
// Centre of a named button (reference coordinates); false when there is none.
bool LocateClickable(engine::World& world, const std::string& name, glm::vec2& refPos);
// Where a named object shows on screen (reference coordinates): a button's centre, else a scene
// object's position seen through the level's game camera (the main camera without a level);
// false when there is no such object, no camera, or the object is behind the camera.
bool LocateObject(engine::World& world, const std::string& name, glm::vec2& refPos);
// Presses a key for one frame by name (F1, Escape, Space ...).
void PressKey(engine::World& world, const std::string& key);
// Holds a key down or lets it go (a script's keydown and keyup).
void SetKey(engine::World& world, const std::string& key, bool down);

}  // namespace app
