#pragma once
// Builders of the desk's objects, shared by the level scene's desk section and by the tests, so
// the tests exercise what the game builds. Each builder makes its objects under `parent`, adds
// the components in a fixed order, wires the references between what it made, and returns the
// handles; wiring to objects made elsewhere (Managers, the camera rig, the sell button) is the
// caller's. Objects are built inactive and activated at the end, so every Awake sees its wiring.
#include <vector>

#include "desk/DeskAssets.h"
#include "engine/Ref.h"

namespace engine {
class World;
class Transform;
class GameObject;
class Animator;
}  // namespace engine

namespace Quillmark {

class DeskController;
class DeskSlot;
class InputManager;
class RocketPartDetector;
class RocketManager;
class RocketController;
namespace Core {
class RemoteFloatSO;
}
namespace InstanceManager {
class Managers;
}

namespace Desk {

// Object names the scene, the scripts and the tests find things by.
inline constexpr const char* kDeskName = "Desk";
inline constexpr const char* kDeskCellPrefix = "DeskCell";  // + the cell's save index
inline constexpr const char* kInputName = "InputManager";
inline constexpr const char* kRocketManagerName = "RocketManager";
inline constexpr const char* kRocketName = "Rocket";
inline constexpr const char* kRocketCellPrefix = "RocketCell";  // + the position's name

struct DeskSection {
  engine::Ref<DeskController> desk;
  std::vector<engine::Ref<DeskSlot>> cells;  // in save order
  engine::Ref<engine::Animator> animator;
};

// The desk at its layout position: the controller, then one cell per layout cell (each with its
// plate, three module objects, its boxes, its level label and its effects), all empty.
DeskSection BuildDesk(engine::World& w, engine::Transform* parent, const DeskAssets& assets);

struct InputSection {
  engine::Ref<InputManager> input;
  engine::Ref<RocketPartDetector> detector;
};

// The input manager and its detector on one object, with the layout's layers and ray offset.
InputSection BuildInput(engine::World& w, engine::Transform* parent, const DeskLayout& layout,
                        const Core::RemoteFloatSO* swerveSensitivity);

// A rocket of a catalogue entry, standing on its origin: the body, a mount at every booster
// position, and one cell per position (heat shield, fuel tank, boosters) with its module object
// and level label. Every cell is authored in its own kind; the booster modules start hidden at
// level 0. The controller is left disabled, for the rocket manager to enable.
RocketController* BuildRocket(engine::World& w, engine::Transform* parent, const RocketsData::RocketData& entry,
                              const DeskAssets& assets);

// The rocket manager, with the catalogue and a template that builds rockets with BuildRocket.
RocketManager* BuildRocketManager(engine::World& w, engine::Transform* parent, const DeskAssets& assets);

// Everything the desk section of the level scene makes, in the order it makes it: the desk, the
// input objects, then the rocket manager (whose rocket appears on its first frame).
struct DeskSceneObjects {
  DeskSection desk;
  InputSection input;
  engine::Ref<RocketManager> rocketManager;
};
DeskSceneObjects BuildDeskSection(engine::World& w, engine::Transform* parent, const DeskAssets& assets,
                                  const Core::RemoteFloatSO* swerveSensitivity);
// Hands the section's managers to the scene's locator.
void WireManagers(InstanceManager::Managers& managers, const DeskSceneObjects& objects);

}  // namespace Desk

}  // namespace Quillmark
