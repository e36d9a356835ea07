/*
 * Builds the desk's part of the level scene in code: the desk with its cells, the input object and
 * the rocket manager. BuildDeskSection is the entry point and returns pointers to what it made,
 * which WireManagers then copies into the game's manager table. Sizes, positions and layers come
 * mostly from the layout asset, and the layers given to colliders here must match the masks given
 * to the detector. The desk and input objects stay inactive until their components are wired.
 */
#include "desk/DeskBuilder.h"

#include "core/Managers.h"
#include "desk/DeskController.h"
#include "desk/DeskEffects.h"
#include "desk/DeskSlot.h"
#include "desk/InputManager.h"
#include "desk/ModuleObjects.h"
#include "desk/RocketPart.h"
#include "desk/RocketPartDetector.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Looks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"

namespace Quillmark::Desk {

namespace {

std::shared_ptr<engine::Material> Plain(const char* name, glm::vec4 color, glm::vec3 emission = glm::vec3(0.0f)) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->color = color;
  m->emission = emission;
  return m;
}

// Makes a child object that draws one mesh. The position is local to the parent, and the returned
// object lets the caller add a layer, a collider or further children.
engine::GameObject* Shape(engine::World& w, const char* name, engine::Transform* parent,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                          glm::vec3 at = glm::vec3(0.0f)) {
  auto* go = w.CreateObject(name, parent);
  go->transform().localPosition = at;
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->sharedMaterial = std::move(material);
  return go;
}

// A box standing in a cell: a crate with a ribbon, and a pick box on the modules' layer so a tap
// on it reaches the desk.
engine::GameObject* BuildBox(engine::World& w, const char* name, engine::Transform* cell, int layer,
                             const std::shared_ptr<engine::Material>& body,
                             const std::shared_ptr<engine::Material>& ribbon) {
  // The three meshes are made once and shared by every box on the desk, so changing one in place
  // would change them all.
  static const auto crate = engine::meshes::Box({0.62f, 0.52f, 0.62f});
  static const auto band = engine::meshes::Box({0.66f, 0.56f, 0.14f});
  static const auto bandAcross = engine::meshes::Box({0.14f, 0.56f, 0.66f});
  auto* go = Shape(w, name, cell, crate, body, {0.0f, -0.1f, -0.35f});
  go->layer = layer;
  Shape(w, "Ribbon", &go->transform(), band, ribbon);
  Shape(w, "RibbonAcross", &go->transform(), bandAcross, ribbon);
  // The collider has the crate's size, so the ribbons, which stand out by 0.02 on each side,
  // aren't part of the pick area.
  go->AddComponent<engine::BoxCollider>()->size = {0.62f, 0.52f, 0.62f};
  go->SetActive(false);
  return go;
}

// Builds the cell at `index`, which must be a valid position in layout.cells, as it isn't checked
// here. Everything the cell can show is created now and hidden, so a change of state only has to
// switch objects on and off.
DeskSlot* BuildCell(engine::World& w, engine::Transform* desk, const DeskAssets& assets, int index,
                    DeskController* controller) {
  // Static, so all cells share these materials and a colour changed on one shows on every cell.
  // The ribbon material also colours the star.
  static const auto plateMaterial = Plain("DeskPlate", {0.2f, 0.27f, 0.42f, 1.0f});
  static const auto giftMaterial = Plain("GiftBox", {0.95f, 0.3f, 0.35f, 1.0f});
  static const auto vipMaterial = Plain("VipBox", {0.45f, 0.2f, 0.85f, 1.0f}, {0.08f, 0.03f, 0.15f});
  static const auto ribbonMaterial = Plain("BoxRibbon", {1.0f, 0.85f, 0.25f, 1.0f});
  const DeskLayout& layout = *assets.layout;

  auto* go = w.CreateObject(kDeskCellPrefix + std::to_string(index), desk);
  go->layer = layout.deskCellLayer;
  go->transform().localPosition = layout.cells[static_cast<size_t>(index)];
  auto* cell = go->AddComponent<DeskSlot>();
  cell->_deskController = controller;
  cell->slotState = RocketPartType::Empty;
  // The pick box covers the plate and the space in front of it where the module stands.
  auto* pick = go->AddComponent<engine::BoxCollider>();
  // The depth is at least 0.8. With the centre at z -0.3, a plate 0.1 deep gets a box from z -0.7
  // to 0.1, which reaches well out in front of the plate, towards negative z.
  pick->size = {layout.cellSize.x, layout.cellSize.y, std::max(layout.cellSize.z, 0.8f)};
  pick->center = {0.0f, 0.0f, -0.3f};
  Shape(w, "Plate", &go->transform(), engine::meshes::Box(layout.cellSize), plateMaterial);

  // One module object per kind, in the order the cell lists them; all hidden while it is empty.
  for (RocketPartType kind : kModuleKinds) {
    // The order of kModuleKinds becomes the order of Parts, so code that finds a part by position
    // depends on it.
    RocketPart* part = BuildModuleObject(w, &go->transform(), kind, assets);
    cell->Parts.emplace_back(part);
    part->gameObject()->SetActive(false);
  }
  cell->lootBox = BuildBox(w, "LootBox", &go->transform(), layout.moduleLayer, giftMaterial, ribbonMaterial);
  cell->vipLootBox = BuildBox(w, "VipLootBox", &go->transform(), layout.moduleLayer, vipMaterial, ribbonMaterial);
  auto* star = Shape(w, "Star", &go->transform(), engine::meshes::Sphere(0.2f), ribbonMaterial, {0, 0, -0.35f});
  star->SetActive(false);
  cell->slotStar = star;

  LevelLabel label = BuildLevelLabel(w, &go->transform(), false, layout.labelOffset);
  // One label serves the whole cell: each part gets the same text object, and the canvas is
  // switched off while the cell is empty.
  cell->levelCanvas = label.canvas;
  label.canvas->SetEnabled(false);
  for (auto& part : cell->Parts) part->levelTxt = label.text;

  auto* burst = w.CreateObject("MergeBurst", &go->transform());
  // Both bursts sit at z -0.4, in front of the plate and slightly ahead of the boxes' centres at
  // -0.35.
  burst->transform().localPosition = {0.0f, 0.0f, -0.4f};
  cell->rocketPartMergeParticle = AddMergeBurst(burst);
  auto* landing = w.CreateObject("LandBurst", &go->transform());
  landing->transform().localPosition = {0.0f, 0.0f, -0.4f};
  cell->particle = AddLandBurst(landing);
  return cell;
}

}  // namespace

// Builds the desk root, its surface, the lid and one cell per layout entry, all placed relative to
// the root, so moving or turning the root carries everything with it.
DeskSection BuildDesk(engine::World& w, engine::Transform* parent, const DeskAssets& assets) {
  DeskSection out;
  auto* root = w.CreateObject(kDeskName, parent);
  // Kept inactive while it is filled, so the controller doesn't go live before its animator and
  // cells are set.
  root->SetActive(false);
  const DeskLayout& layout = *assets.layout;
  root->transform().localPosition = layout.position;
  root->transform().SetLocalEulerAngles(layout.euler);
  auto* desk = root->AddComponent<DeskController>();
  desk->moduleTypes = layout.moduleTypes;
  desk->spawnYCurve = layout.spawnYCurve;
  desk->lootBoxSpawnPos = layout.lootBoxSpawnPos;
  out.animator = AddDeskAnimator(root);
  desk->deskAnimator = out.animator;
  static const auto topMaterial = Plain("DeskTop", {0.12f, 0.16f, 0.28f, 1.0f});
  auto* top = Shape(w, "DeskTop", &root->transform(), engine::meshes::Box(layout.surfaceSize), topMaterial,
                    layout.surfaceCenter);
  // The surface shares the cells' layer, so a ray cast against that layer can also hit the desk
  // between cells, where there is no DeskSlot on the object.
  top->layer = layout.deskCellLayer;
  top->AddComponent<engine::BoxCollider>()->size = layout.surfaceSize;
  // The crate area's lid along the desk's top edge, which the animator's "Open" swings up.
  static const auto lidMaterial = Plain("CrateLid", {0.95f, 0.6f, 0.2f, 1.0f});
  // Half the surface's height above its centre is the top edge: a surface 4 high centred at y 0
  // puts the lid at y 2. The -0.06 brings it slightly forward.
  const glm::vec3 lidAt = layout.surfaceCenter + glm::vec3(0.0f, layout.surfaceSize.y * 0.5f, -0.06f);
  // The lid is created under kCrateLidName, directly below the root that holds the animator. Keep
  // the name and the parent in step with the animation that moves it.
  Shape(w, kCrateLidName, &root->transform(), engine::meshes::Box({layout.surfaceSize.x * 0.4f, 0.12f, 0.08f}),
        lidMaterial, lidAt);
  for (int i = 0; i < static_cast<int>(layout.cells.size()); ++i) {
    DeskSlot* cell = BuildCell(w, &root->transform(), assets, i, desk);
    // The same cell goes into both lists in layout order, so index i means the same cell in the
    // controller, in the returned section and in layout.cells.
    desk->deskSlots.emplace_back(cell);
    out.cells.emplace_back(cell);
  }
  out.desk = desk;
  root->SetActive(true);
  return out;
}

// Creates the input manager and the detector on one object and links each to the other. The
// sensitivity is kept as a raw pointer, so it must outlive the input manager.
InputSection BuildInput(engine::World& w, engine::Transform* parent, const DeskLayout& layout,
                        const Core::RemoteFloatSO* swerveSensitivity) {
  auto* go = w.CreateObject(kInputName, parent);
  go->SetActive(false);
  // The manager first: the detector's creation step looks for it.
  auto* input = go->AddComponent<InputManager>();
  input->swerveSensitivty = swerveSensitivity;
  auto* detector = go->AddComponent<RocketPartDetector>();
  detector->inputManager = input;
  detector->rayDetectOffset = layout.rayDetectOffset;
  // The masks must name the layers the objects were built on: boxes use moduleLayer, cells use
  // deskCellLayer. If one side changes alone, picking stops finding those objects.
  detector->rocketPartLayer = engine::Physics::LayerBit(layout.moduleLayer);
  detector->deskSlotLayer = engine::Physics::LayerBit(layout.deskCellLayer);
  detector->rocketSlotLayer = engine::Physics::LayerBit(layout.rocketCellLayer);
  input->rocketPartDetector = detector;
  go->SetActive(true);
  return {input, detector};
}

RocketManager* BuildRocketManager(engine::World& w, engine::Transform* parent, const DeskAssets& assets) {
  auto* go = w.CreateObject(kRocketManagerName, parent);
  auto* manager = go->AddComponent<RocketManager>();
  manager->rocketsData = assets.rockets;
  // The bundle is captured by value, so the template holds its own share of the assets and can
  // build rockets long after this function has returned. Each rocket is made without a parent, not
  // under the manager's object.
  manager->rocketTemplate = [assets](engine::World& world, const RocketsData::RocketData& entry) {
    return BuildRocket(world, nullptr, entry, assets);
  };
  return manager;
}

// Builds all three parts under the same parent. The input needs only the layout, while the desk
// and the rocket manager take the whole bundle.
DeskSceneObjects BuildDeskSection(engine::World& w, engine::Transform* parent, const DeskAssets& assets,
                                  const Core::RemoteFloatSO* swerveSensitivity) {
  DeskSceneObjects out;
  out.desk = BuildDesk(w, parent, assets);
  out.input = BuildInput(w, parent, *assets.layout, swerveSensitivity);
  out.rocketManager = BuildRocketManager(w, parent, assets);
  return out;
}

// Call this after BuildDeskSection. It sets just these three entries and leaves the rest of the
// table as it was.
void WireManagers(InstanceManager::Managers& managers, const DeskSceneObjects& objects) {
  managers.deskController = objects.desk.desk;
  managers.inputManager = objects.input.input;
  managers.rocketManager = objects.rocketManager;
}

}  // namespace Quillmark::Desk
