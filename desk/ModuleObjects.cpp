/*
 * Assembles what a cell shows: a module with its renderers, pick box and, for a booster, two
 * effects, and the label for its level. The renderers get no mesh and the label no text here;
 * RocketPart fills them in once it is given a level. The two builders do not know of each other,
 * so the caller has to link the label's text to the part.
 */
#include "desk/ModuleObjects.h"

#include "desk/BoosterController.h"
#include "desk/DeskEffects.h"
#include "desk/FuelTankController.h"
#include "desk/HeatShieldController.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Looks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Quillmark::Desk {

glm::vec3 ModuleBoxSize(RocketPartType kind) {
  switch (kind) {
    case RocketPartType::HeatShield:
      return {1.06f, 0.95f, 1.06f};
    case RocketPartType::FuelTank:
      return {1.06f, 1.0f, 1.06f};
    case RocketPartType::Booster:
      return {0.5f, 1.35f, 0.5f};
    default:
      return glm::vec3(1.0f);
  }
}

RocketPart* BuildModuleObject(engine::World& w, engine::Transform* parent, RocketPartType kind,
                              const DeskAssets& assets) {
  auto* go = w.CreateObject(std::string(NameOf(kind)), parent);
  go->layer = assets.layout ? assets.layout->moduleLayer : 8;
  RocketPart* part = nullptr;
  switch (kind) {
    case RocketPartType::HeatShield:
      part = go->AddComponent<HeatShieldController>();
      break;
    case RocketPartType::FuelTank:
      part = go->AddComponent<FuelTankController>();
      break;
    // Any kind other than the two above becomes a booster, so callers must pass a real module
    // kind.
    default:
      part = go->AddComponent<BoosterController>();
      break;
  }
  part->ModuleData = assets.modules;
  part->meshRenderer = go->AddComponent<engine::MeshRenderer>();
  auto* accent = w.CreateObject("Accent", &go->transform());
  part->accentRenderer = accent->AddComponent<engine::MeshRenderer>();
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = ModuleBoxSize(kind);
  part->collider = box;
  // Tests the component made above, not `kind`, so the effects come with the default case too.
  if (auto* booster = dynamic_cast<BoosterController*>(part)) {
    auto* pre = w.CreateObject("PreFire", &go->transform());
    // The nozzle ends at y = -0.6 (centre -0.5, height 0.2), so both effects start just below it.
    pre->transform().localPosition = {0.0f, -0.62f, 0.0f};
    pre->transform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    booster->preFireParticle = AddPreFireGlow(pre);
    auto* post = w.CreateObject("PostFire", &go->transform());
    post->transform().localPosition = {0.0f, -0.7f, 0.0f};
    // The flame leaves the nozzle downwards: the system emits along its object's +y.
    post->transform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    booster->postFireParticle = AddPostFireFlame(post);
  }
  return part;
}

LevelLabel BuildLevelLabel(engine::World& w, engine::Transform* parent, bool onRocket, glm::vec3 localPosition) {
  LevelLabel out;
  auto* canvasObject = w.CreateObject("LevelCanvas", parent);
  canvasObject->transform().localPosition = localPosition;
  out.canvas = canvasObject->AddComponent<engine::Canvas>();
  out.canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
  out.canvas->worldSize = onRocket ? glm::vec2(0.62f, 0.5f) : glm::vec2(0.5f, 0.34f);
  canvasObject->AddComponent<engine::RectTransform>()->Stretch();

  auto stretched = [&](const char* name, engine::Transform* under) {
    auto* go = w.CreateObject(name, under);
    go->AddComponent<engine::RectTransform>()->Stretch();
    return go;
  };
  out.group = stretched("LabelGroup", &canvasObject->transform());
  // RocketPart::LevelTextCanvasHandle climbs from the text to the group, one parent on the desk
  // and two on a rocket. The extra LabelBack level must match that count, or the wrong object
  // would be switched on and off.
  engine::GameObject* textParent = out.group;
  if (onRocket) textParent = stretched("LabelBack", &out.group->transform());
  auto* back = textParent->AddComponent<engine::Image>();
  back->color = {0.05f, 0.08f, 0.2f, 0.55f};
  back->sprite = "rounded";
  back->cornerRadius = 0.08f;
  // Keeps the plate from catching pointer hits meant for what lies behind it.
  back->raycastTarget = false;
  auto* text = stretched("LevelText", &textParent->transform());
  out.text = text->AddComponent<engine::Label>();
  out.text->fontSize = onRocket ? 0.24f : 0.26f;
  out.text->bold = true;
  out.text->color = {1.0f, 0.95f, 0.6f, 1.0f};
  out.text->outlineColor = {0.05f, 0.08f, 0.2f, 1.0f};
  out.text->outlineWidth = 0.02f;
  out.text->wrap = false;
  return out;
}

}  // namespace Quillmark::Desk
