/*
 * Builds a whole rocket from its data entry: the body, a cell each for the tank and the heat
 * shield, and one cell per booster mount. BuildCell makes a cell with its pick box, module and
 * label, and BuildRocket then hands the module to the controller, with boosters sorted by side.
 * All of it is put together under an inactive root, which is switched on last, when the links are
 * set. Tank and shield start active, boosters inactive.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "desk/BoosterController.h"
#include "desk/DeskBuilder.h"
#include "desk/FuelTankController.h"
#include "desk/HeatShieldController.h"
#include "desk/ModuleObjects.h"
#include "desk/RocketSlot.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Looks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "flight/PlayerRocketController.h"

namespace Quillmark::Desk {

namespace {

// Made on the first call and shared by every mount after that, so a change to it shows on all of
// them.
std::shared_ptr<engine::Material> MountMaterial() {
  static const auto m = [] {
    auto mat = std::make_shared<engine::Material>();
    mat->name = "BoosterMount";
    mat->color = {0.36f, 0.38f, 0.44f, 1.0f};
    return mat;
  }();
  return m;
}

// A bracket from the body out to the booster, so an empty position still reads as a place a
// booster goes.
void BuildMount(engine::World& w, engine::Transform* cell, glm::vec3 at) {
  static const auto clamp = engine::meshes::Cylinder(0.23f, 0.08f);
  // In the cell's own space the rocket's axis lies at -at; the height is dropped to keep the strut
  // level.
  const glm::vec3 inward = glm::vec3(-at.x, 0.0f, -at.z);
  const float reach = glm::length(inward);
  auto* ring = w.CreateObject("Mount", cell);
  auto* r = ring->AddComponent<engine::MeshRenderer>();
  r->mesh = clamp;
  r->sharedMaterial = MountMaterial();
  // A mount on the axis has no direction to reach in and gets the clamp alone.
  if (reach > 0.01f) {
    auto* strut = w.CreateObject("Strut", cell);
    strut->transform().localPosition = inward * 0.5f;
    // A yaw of atan2(x, z) turns the box's long z side along `inward`. For a mount at (0.8, 0, 0),
    // inward is (-0.8, 0, 0): the strut is 0.8 long, centred at x = -0.4 and turned by -90
    // degrees.
    strut->transform().SetLocalEulerAngles({0.0f, glm::degrees(std::atan2(inward.x, inward.z)), 0.0f});
    auto* s = strut->AddComponent<engine::MeshRenderer>();
    s->mesh = engine::meshes::Box({0.08f, 0.08f, reach});
    s->sharedMaterial = MountMaterial();
  }
}

RocketSlot* BuildCell(engine::World& w, engine::Transform* rocket, SlotPosition position, RocketPartType kind,
                      glm::vec3 at, const DeskAssets& assets) {
  auto* go = w.CreateObject(kRocketCellPrefix + std::string(NameOf(position)), rocket);
  go->layer = assets.layout ? assets.layout->rocketCellLayer : 10;
  go->transform().localPosition = at;
  auto* cell = go->AddComponent<RocketSlot>();
  cell->slotPosition = position;
  // Authored in its own kind: rocket cells never change state, so a booster position is a
  // booster cell even while it holds nothing.
  cell->slotState = kind;
  auto* pick = go->AddComponent<engine::BoxCollider>();
  // The margin is 0.05 on each side, so the cell's box reaches a little past the module's own.
  pick->size = ModuleBoxSize(kind) + glm::vec3(0.1f);
  // Hung on the cell, not on the module, so the bracket stays while the booster is switched off.
  if (kind == RocketPartType::Booster) BuildMount(w, &go->transform(), at);

  RocketPart* part = BuildModuleObject(w, &go->transform(), kind, assets);
  cell->slotPart = part;
  cell->Parts = {kind == RocketPartType::HeatShield ? engine::Ref<RocketPart>(part) : nullptr,
                 kind == RocketPartType::FuelTank ? engine::Ref<RocketPart>(part) : nullptr,
                 kind == RocketPartType::Booster ? engine::Ref<RocketPart>(part) : nullptr};
  // The label stands in front of the module, toward the camera (the rocket faces it turned round).
  const float front = kind == RocketPartType::Booster ? 0.4f : 0.72f;
  LevelLabel label =
      BuildLevelLabel(w, &go->transform(), true, {0.0f, kind == RocketPartType::HeatShield ? -0.1f : 0.0f, front});
  cell->levelCanvas = label.canvas;
  part->levelTxt = label.text;
  if (kind == RocketPartType::Booster) {
    // Nothing attached until a saved level says so.
    part->gameObject()->SetActive(false);
    // The label is the module's sibling, not its child, so it has to be hidden separately.
    label.group->SetActive(false);
  }
  return cell;
}

}  // namespace

RocketController* BuildRocket(engine::World& w, engine::Transform* parent, const RocketsData::RocketData& entry,
                              const DeskAssets& assets) {
  auto* root = w.CreateObject(kRocketName, parent);
  root->SetActive(false);
  // The player's controller; the rocket manager swaps it for the rival's on a race rival.
  RocketController* rocket = root->AddComponent<PlayerRocketController>();
  // Activating the root at the end does not undo this: the controller has to be enabled on its
  // own.
  rocket->SetEnabled(false);
  rocket->rocketShopCameraData = entry.rocketShopCameraData;

  if (assets.rockets) {
    auto* body = w.CreateObject("Body", &root->transform());
    auto* r = body->AddComponent<engine::MeshRenderer>();
    r->mesh = assets.rockets->BodyMeshOf(entry);
    if (!entry.materials.empty()) r->sharedMaterial = entry.materials.front();
  }

  RocketSlot* fuel =
      BuildCell(w, &root->transform(), SlotPosition::FuelTank, RocketPartType::FuelTank, entry.fuelTankAt, assets);
  rocket->fuelTank = dynamic_cast<FuelTankController*>(fuel->slotPart.Get());
  RocketSlot* shield = BuildCell(w, &root->transform(), SlotPosition::HeatShield, RocketPartType::HeatShield,
                                 entry.heatShieldAt, assets);
  rocket->heatShield = dynamic_cast<HeatShieldController*>(shield->slotPart.Get());
  // Within each side, boosters keep the order of boosterMounts.
  for (const RocketMount& mount : entry.boosterMounts) {
    RocketSlot* cell = BuildCell(w, &root->transform(), mount.position, RocketPartType::Booster, mount.at, assets);
    auto* booster = dynamic_cast<BoosterController*>(cell->slotPart.Get());
    switch (mount.side) {
      case BoosterSide::Left:
        rocket->leftBoosters.emplace_back(booster);
        break;
      case BoosterSide::Right:
        rocket->rightBoosters.emplace_back(booster);
        break;
      case BoosterSide::Mid:
        rocket->midBoosters.emplace_back(booster);
        break;
    }
  }
  root->SetActive(true);
  return rocket;
}

}  // namespace Quillmark::Desk
