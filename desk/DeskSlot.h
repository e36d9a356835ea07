#pragma once
// A cell of the merge desk. Its state is empty, the kind of the module it shows, or a gift or
// VIP box; its save index (SlotIndex) is its place in the desk's authored list, fixed when it is
// created, so saving and loading find it even while another cell is out of the list. While one
// of its modules is dragged the cell's level label travels with it. A component on the cell
// object, made by the desk builder under the desk; it lives with the level scene.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/SubscriptionSet.h"
#include "desk/Slot.h"

namespace engine {
class Canvas;
class ParticleSystem;
}  // namespace engine

namespace Quillmark {

class DeskController;

class DeskSlot : public Slot {
 public:
  int SlotIndex() const { return slotIndex_; }

  engine::Ref<engine::Canvas> levelCanvas;
  engine::Ref<engine::ParticleSystem> rocketPartMergeParticle;  // a merge into this cell
  engine::Ref<RocketPart> currentRocketPart;                    // the module last reported grabbed
  glm::vec3 canvasInitialPos{0.0f};
  engine::Ref<engine::ParticleSystem> particle;  // a crate module lands here
  glm::vec3 initialLocalScale{1.0f};             // a merge result grows back to it
  engine::Ref<DeskController> _deskController;   // wired by the builder, else found in Managers

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Transform* Initialize(RocketPartType type, int level) override;
  // A gift box appears in the cell; animated, it flies in from the desk's spawn point.
  void LootBoxSpawn(bool isAnimated);
  void VipLootBoxSpawn();
  // The state a load finds: a gift box shown with its pop-in, nothing saved.
  void ShowLoadedLootBox();
  void ShowLoadedVipLootBox();

  void OnRocketPartGrabbedHandler(RocketPart* part);
  void OnReleasedHandler();

 private:
  void SaveDesk();

  int slotIndex_ = -1;
  glm::quat canvasInitialRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 canvasInitialScale_{1.0f};
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
