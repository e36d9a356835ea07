#pragma once
// A module: a booster, a fuel tank or a heat shield at a level from 1 to 400 (0 = no module),
// shown in a desk cell or attached to a rocket. Every cell carries one module object per kind
// and shows at most one; the module object stays with its cell for the cell's life, and a "move"
// re-initialises the cells at both ends rather than moving the object. Base of
// BoosterController, FuelTankController and HeatShieldController, which add the work of their
// kind; a component on the module object, built by the desk and rocket builders.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "desk/ModuleDataSO.h"
#include "desk/RocketPartType.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Collider;
class Label;
class MeshRenderer;
}  // namespace engine

namespace Quillmark {

class Slot;
class DeskSlot;
class RocketSlot;
class RocketController;

class RocketPart : public engine::Component {
 public:
  using LevelBasedTransforms = Quillmark::LevelBasedTransforms;
  using SlotBasedTransforms = Quillmark::SlotBasedTransforms;

  // The level labels. A rocket label puts a small "LVL" above the number; from the merge cap on
  // both read "Max".
  static std::string LevelNumberText(int level);
  static std::string RocketLevelText(int level);

  RocketPartType rocketPartType = RocketPartType::Empty;  // fixed per module object
  // The label that shows the level; its parent (desk) or grandparent (rocket) is the label group
  // shown or hidden with the module.
  engine::Ref<engine::Label> levelTxt;
  engine::Ref<engine::Collider> collider;  // what the pick ray hits
  // The body in the kind's colour and the accents in the tier's (two renderers until meshes
  // carry a material per part).
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::MeshRenderer> accentRenderer;
  engine::Ref<Slot> mySlot;     // the cell that holds the module
  engine::Ref<Slot> otherSlot;  // while dragged: the cell it would drop on
  engine::Ref<DeskSlot> myDeskSlot;
  engine::Ref<RocketSlot> _myRocketSlot;
  glm::vec3 _initialLocalEuler{0.0f};
  glm::vec3 _initialLocalPosition{0.0f};
  bool isIdleRocket = false;
  engine::Ref<RocketController> rocketController;
  // The module catalogue; shared, outlives every scene.
  std::shared_ptr<const ModuleDataSO> ModuleData;

  int Level() const { return level; }
  void SetLevel(int value) { level = value; }
  bool IsAttachedRocket() const { return isAttachedRocket_; }

  // Stores the level, shows its label, then sets the module up for where it is: a level of 0
  // only resets the kind's values; otherwise the rocket's look or the desk's look and pose.
  virtual void Initialize(int newLevel);
  // Creation step: records the local pose and finds the cell among the parents.
  void Awake() override;
  virtual void ResetValues() = 0;
  virtual void UpdateBaseVisual() = 0;
  virtual void InitOnRocket();
  virtual void InitOnDesk();
  virtual void ApplyDeskTransform();

  void SetColliderActivity(bool on);
  void LevelTextCanvasHandle();
  // Back to the pose it was built with, at scale one (a module on a rocket).
  void ApplyRocketTransform();
  bool CheckIsRocketSlot();
  // Back to where it belongs after a drag.
  void ReturnSlot();

 protected:
  // What every kind's UpdateBaseVisual does: the mesh and materials of its level's look.
  void ShowLevelLook();
  // What every kind's ApplyDeskTransform adds: the pose of its level asset for its desk cell.
  void ApplyLevelDeskPose();
  const ModuleLevelSO* LevelAsset() const;

  int level = 0;

 private:
  bool isAttachedRocket_ = false;
};

}  // namespace Quillmark
