#pragma once
// Base of the desk tests: the audio fixture (so the clips the desk plays can be told apart) plus
// the game's own desk, module and rocket assets, and the level scene's desk section built with
// the game's builders under a scene locator, a camera placed as the level scene places it, and a
// sell button cell. Saves are written to the store before Build(), so the scene loads them the
// way a start-up does. The pointer helpers press, move and release at the screen point of a world
// position, one frame each.
#include <filesystem>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/InterEventManager.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "core/audio/AudioFixture.h"
#include "desk/DeskAssets.h"
#include "desk/DeskBuilder.h"
#include "desk/DeskController.h"
#include "desk/DeskSlot.h"
#include "desk/InputManager.h"
#include "desk/RocketPart.h"
#include "desk/RocketPartDetector.h"
#include "desk/RocketSlot.h"
#include "desk/SellButton.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Looks.h"
#include "engine/ui/Canvas.h"
#include "flight/CameraController.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"

class DeskFixture : public AudioFixture {
 protected:
  using RocketPartType = Quillmark::RocketPartType;
  using SlotPosition = Quillmark::SlotPosition;

  static const Quillmark::DeskAssets& Assets() {
    static const Quillmark::DeskAssets assets = [] {
      std::vector<std::string> problems;
      auto a = Quillmark::Desk::LoadDeskAssets(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", problems);
      EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
      return a;
    }();
    return assets;
  }

  DeskFixture() {
    Quillmark::SellButton::isMouseOnSellButton = false;
    Install();
  }
  ~DeskFixture() override { Quillmark::SellButton::isMouseOnSellButton = false; }

  // --- the save a test starts from
  static void SaveDeskCell(int i, RocketPartType type, int level) {
    Quillmark::Core::SaveManager::SetInt(Quillmark::Core::SaveManager::SlotType + i, static_cast<int>(type));
    Quillmark::Core::SaveManager::SetInt(Quillmark::Core::SaveManager::SlotLevel + i, level);
  }
  static void SaveRocketCell(SlotPosition p, int level) {
    Quillmark::Core::SaveManager::SetInt(Quillmark::Core::SaveKey::Parse(std::string(Quillmark::NameOf(p))), level);
  }
  static void SaveMergeLevel(int level) {
    Quillmark::Core::SaveManager::SetInt(Quillmark::Core::SaveManager::MergeLevel, level);
  }
  static void FinishMergeTutorial() { engine::PrefsStore::Instance().SetInt(Quillmark::DeskController::kMergeFinishedKey, 1); }

  // The level scene's desk section with its locator, camera rig and sell button; then the frames
  // in which the desk loads, the rocket is spawned and the rocket loads its cells.
  void Build(int frames = 3) {
    auto* managersObject = world.CreateObject("Managers");
    managers = managersObject->AddComponent<Quillmark::InstanceManager::Managers>();
    auto* camObject = world.CreateObject("Main Camera");
    camObject->transform().localPosition = {0, 0.5f, -17.0f};
    camObject->transform().SetLocalEulerAngles({6, 0, 0});
    camera = camObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 55.0f;
    auto* rig = camObject->AddComponent<Quillmark::CameraController>();
    rig->cam = camera;
    managers->cameraController = rig;
    auto* sellObject = world.CreateObject("SellButton");
    sellButton = sellObject->AddComponent<Quillmark::SellButton>();
    managers->sellButton = sellButton;
    objects = Quillmark::Desk::BuildDeskSection(world, nullptr, Assets(), &sensitivity);
    Quillmark::Desk::WireManagers(*managers, objects);
    for (int i = 0; i < frames; ++i) Frame();
  }

  Quillmark::DeskController& desk() { return *objects.desk.desk; }
  Quillmark::InputManager& input() { return *objects.input.input; }
  Quillmark::RocketController& rocket() { return *objects.rocketManager->userRc; }
  Quillmark::DeskSlot& cell(int i) { return *objects.desk.cells.at(static_cast<size_t>(i)); }
  Quillmark::RocketSlot& rocketCell(SlotPosition p) {
    for (auto& c : rocket().rocketSlots)
      if (c->slotPosition == p) return *c;
    ADD_FAILURE() << "the rocket has no " << Quillmark::NameOf(p);
    return *rocket().rocketSlots.front();
  }

  // "Booster 3", "Empty", "LootBox": what a cell shows.
  static std::string Shows(const Quillmark::Slot& c) {
    std::string s(Quillmark::NameOf(c.slotState));
    const Quillmark::RocketPart* p = c.slotPart.Get();
    if (p && p->gameObject()->activeSelf()) s += " " + std::to_string(p->Level());
    return s;
  }
  // The level shown in a rocket position, 0 when nothing is attached.
  int RocketLevel(SlotPosition p) {
    auto& c = rocketCell(p);
    const Quillmark::RocketPart* part = c.slotPart.Get();
    return part && part->gameObject()->activeSelf() ? part->Level() : 0;
  }

  // --- the pointer
  glm::vec2 ScreenOf(const glm::vec3& world_point) const { return glm::vec2(camera->WorldToScreenPoint(world_point)); }
  glm::vec2 ScreenOf(const Quillmark::Slot& c) const { return ScreenOf(c.transform().position()); }
  void Press(glm::vec2 at) {
    world.input.FeedPointer(at, true);
    Frame();
  }
  void MoveTo(glm::vec2 at) {
    world.input.FeedPointer(at, true);
    Frame();
  }
  void Release(glm::vec2 at) {
    world.input.FeedPointer(at, false);
    Frame();
  }
  // Picks up what is at `from`, drags it over `to` and lets go there.
  void Drag(glm::vec2 from, glm::vec2 to) {
    Press(from);
    MoveTo(to);
    Release(to);
  }

  // The clip the audio manager last played, "" when none since the last call.
  std::string TakeClip() {
    auto* source =
        Quillmark::AudioManager::Instance() ? Quillmark::AudioManager::Instance()->effectSource.Get() : nullptr;
    if (!source || !source->clip) return "";
    std::string name = source->clip->name();
    lastClipVolume = source->volume;
    source->clip = nullptr;
    return name;
  }

  Quillmark::Core::RemoteFloatSO sensitivity = [] {
    Quillmark::Core::RemoteFloatSO s;
    s.name = "swerveSensitivty";
    s.remoteKey = "swerve_sensitivity_test";
    s.defaultValue = 1.0f;
    return s;
  }();
  engine::Ref<Quillmark::InstanceManager::Managers> managers;
  engine::Ref<engine::Camera> camera;
  engine::Ref<Quillmark::SellButton> sellButton;
  Quillmark::Desk::DeskSceneObjects objects;
  float lastClipVolume = 0.0f;
};
