#pragma once
// What the desk and flight benchmarks stand on: the level scene's desk section built by the
// game's own builders from the shipped desk assets, under the scene locator, with the main camera
// and its rig where the level scene puts them, on a fresh in-memory store and a portrait screen.
// A benchmark writes the save it starts from after constructing, adds what it needs to the
// locator, then calls BuildDesk(). The scene is destroyed with the object.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/RemoteVariableSO.h"
#include "desk/DeskAssets.h"
#include "desk/DeskBuilder.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/render/Looks.h"
#include "flight/CameraController.h"

namespace bench {

// The shipped desk, module and rocket assets, read once for the whole program.
inline const Quillmark::DeskAssets& DeskAssets() {
  static const Quillmark::DeskAssets assets = [] {
    std::vector<std::string> problems;
    return Quillmark::Desk::LoadDeskAssets(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", problems);
  }();
  return assets;
}

struct DeskScene {
  static constexpr double kFrame = 1.0 / 30.0;

  engine::World world{1};
  Quillmark::Core::RemoteFloatSO sensitivity;
  Quillmark::Desk::DeskSceneObjects objects;
  Quillmark::InstanceManager::Managers* managers = nullptr;
  engine::Camera* camera = nullptr;

  // The store and the screen, the locator and the camera rig; the desk is not built yet.
  DeskScene() {
    engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
    world.screenSize = {1080, 1920};
    managers = world.CreateObject("Managers")->AddComponent<Quillmark::InstanceManager::Managers>();
    auto* cam = world.CreateObject("Main Camera");
    cam->transform().localPosition = {0, 0.5f, -17.0f};
    cam->transform().SetLocalEulerAngles({6, 0, 0});
    camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 55.0f;
    auto* rig = cam->AddComponent<Quillmark::CameraController>();
    rig->cam = camera;
    managers->cameraController = rig;
    sensitivity.defaultValue = 1.0f;
  }
  ~DeskScene() {
    for (auto& go : world.objects()) world.Destroy(go.get());
    world.Tick(0.0);
  }
  DeskScene(const DeskScene&) = delete;
  DeskScene& operator=(const DeskScene&) = delete;

  // The desk section from the save written so far, wired to the locator.
  void BuildDesk() {
    objects = Quillmark::Desk::BuildDeskSection(world, nullptr, DeskAssets(), &sensitivity);
    Quillmark::Desk::WireManagers(*managers, objects);
  }
  void Tick() { world.Tick(kFrame); }
};

}  // namespace bench
