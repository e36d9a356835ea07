/*
 * Keeps a module's label, look and pose in step with its level and with the sort of cell it sits
 * in. Initialize runs the chain: store the level, find out whether the cell is on a rocket, write
 * the label, then call the virtual steps that the kinds can extend. Awake has to come first, since
 * it finds the cell and records the pose that ApplyRocketTransform returns to.
 */
#include "desk/RocketPart.h"

#include "desk/DeskSlot.h"
#include "desk/InputManager.h"
#include "desk/RocketSlot.h"
#include "engine/physics/Collider.h"
#include "engine/render/Looks.h"
#include "engine/ui/Label.h"

namespace Quillmark {

std::string RocketPart::LevelNumberText(int level) {
  return level < InputManager::maxMergeLevel ? std::to_string(level) : "Max";
}

std::string RocketPart::RocketLevelText(int level) {
  return "<size=0.12>LVL</color></size>\r\n<color=white>" + LevelNumberText(level) + "</color>";
}

void RocketPart::Awake() {
  _initialLocalEuler = transform().localEulerAngles();
  _initialLocalPosition = transform().localPosition;
  mySlot = gameObject()->GetComponentInParent<Slot>();
}

void RocketPart::Initialize(int newLevel) {
  level = newLevel;
  // Must come before the label and the branch below, which both read the flag it sets.
  CheckIsRocketSlot();
  LevelTextCanvasHandle();
  if (level == 0)
    ResetValues();
  else if (IsAttachedRocket())
    InitOnRocket();
  else
    InitOnDesk();
}

void RocketPart::InitOnRocket() { UpdateBaseVisual(); }

void RocketPart::InitOnDesk() {
  UpdateBaseVisual();
  ApplyDeskTransform();
}

// Sets myDeskSlot, which ApplyLevelDeskPose reads, so an override has to call this before it
// applies the pose. The result is null when the cell is not a desk cell.
void RocketPart::ApplyDeskTransform() { myDeskSlot = dynamic_cast<DeskSlot*>(mySlot.Get()); }

void RocketPart::SetColliderActivity(bool on) {
  if (engine::Collider* c = collider.Get()) c->SetEnabled(on);
}

void RocketPart::LevelTextCanvasHandle() {
  engine::Label* label = levelTxt.Get();
  if (!label) return;
  engine::Transform* group = label->transform().parent();
  if (IsAttachedRocket()) {
    if (group) group = group->parent();
    label->text = RocketLevelText(level);
  } else {
    label->text = LevelNumberText(level);
  }
  if (group) group->gameObject()->SetActive(level != 0);
}

void RocketPart::ApplyRocketTransform() {
  transform().localPosition = _initialLocalPosition;
  transform().SetLocalEulerAngles(_initialLocalEuler);
  transform().localScale = glm::vec3(1.0f);
}

bool RocketPart::CheckIsRocketSlot() {
  _myRocketSlot = mySlot ? dynamic_cast<RocketSlot*>(mySlot.Get()) : nullptr;
  isAttachedRocket_ = static_cast<bool>(_myRocketSlot);
  return isAttachedRocket_;
}

void RocketPart::ReturnSlot() {
  if (IsAttachedRocket())
    ApplyRocketTransform();
  else
    ApplyDeskTransform();
}

const ModuleLevelSO* RocketPart::LevelAsset() const {
  if (!ModuleData) return nullptr;
  // With 400 entries, level 450 gives entry 400; a level of 0 is passed on unchanged.
  const int last = ModuleData->LevelCount(rocketPartType);
  // A level beyond the catalogue (bad data) shows the last entry rather than nothing.
  return ModuleData->Entry(rocketPartType, level > last ? last : level);
}

void RocketPart::ShowLevelLook() {
  // At level 0 the renderers keep the mesh and material they had.
  if (!ModuleData || level == 0) return;
  const ModuleLook& look = ModuleData->LookOf(rocketPartType, level);
  if (engine::MeshRenderer* r = meshRenderer.Get()) {
    r->mesh = look.mesh;
    r->sharedMaterial = look.material;
  }
  if (engine::MeshRenderer* r = accentRenderer.Get()) {
    r->mesh = look.accentMesh;
    r->sharedMaterial = look.accentMaterial;
  }
}

void RocketPart::ApplyLevelDeskPose() {
  const DeskSlot* cell = myDeskSlot.Get();
  const ModuleLevelSO* asset = LevelAsset();
  if (!cell || !asset) return;
  const int i = cell->SlotIndex();
  // A cell the asset holds no pose for leaves the transform as it is.
  if (i < 0 || i >= static_cast<int>(asset->slotBasedTransforms.size())) return;
  const LevelBasedTransforms& pose = asset->slotBasedTransforms[static_cast<size_t>(i)].levelBasedTransform;
  transform().localPosition = pose.localPosition;
  transform().SetLocalEulerAngles(pose.localEuler);
  transform().localScale = pose.localScale;
}

}  // namespace Quillmark
