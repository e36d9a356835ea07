#pragma once
#include <filesystem>
#include <memory>

#include "core/audio/AudioClipCatalogue.h"
// The boot scene (build index 0) and the publisher service's scene (build index 1). The boot
// scene is one object that survives every load: DontDestroy, GameManager, LevelManager and the
// developer panel's DemoController, in that order (the order of their subscriptions); then the
// run's BannerCanvas, also kept across loads. Creating LevelManager asks for the first level
// scene, which replaces nothing but follows at once.
namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

struct BootSceneSettings {
  // The data assets folder; empty builds the boot scene without sound (tests).
  std::filesystem::path assets;
  // The rendered sound clips, when start-up has them already; otherwise they come from `assets`.
  std::shared_ptr<const Quillmark::AudioClipCatalogue> clips;
  // The publisher's service is in the build: level reports go to its stand-in, and its scene
  // takes build index 1.
  bool publisherService = true;
};

void BuildBootScene(engine::World& world, const BootSceneSettings& settings);
// The scene the publisher's service would bring; the level flow never loads it.
void BuildPublisherScene(engine::World& world);

}  // namespace app
