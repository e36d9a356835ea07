#pragma once
// The pick rays of the desk: what module is under the pointer when it is pressed, and which desk
// cell, rocket cell or sell button a held module is over. A component next to the InputManager,
// enabled while desk input runs; the input manager calls it, it has no frame work of its own.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

namespace Quillmark {

class InputManager;
class RocketPart;
class DeskSlot;
class SellButton;

class RocketPartDetector : public engine::Component {
 public:
  engine::Ref<InputManager> inputManager;
  glm::vec3 rayDetectOffset{0.0f};  // screen pixels added to the pointer while a module is held
  uint32_t rocketPartLayer = 0;     // masks: modules (and the boxes in cells), desk cells, rocket cells
  uint32_t deskSlotLayer = 0;
  uint32_t rocketSlotLayer = 0;
  engine::Ref<SellButton> _sellButton;

  // Creation step: the scene's input manager, or the one on this object.
  void Awake() override;
  // The scene's sell button, when it has one.
  void Start() override;

  // The module under the pointer that may be picked up (announced with OnRocketPartGrabbed), or
  // none: nothing hit, a box (which is opened instead), or the heat shield or fuel tank of a rocket.
  RocketPart* GrabRocketPart();
  // The point hit on a desk cell (or a rocket cell), nothing when the ray misses. A hit also
  // sets the held module's drop target; a miss leaves it, so the last cell hovered stays the
  // target when the pointer is let go over empty space.
  std::optional<glm::vec3> DetectOtherDeskSlot();
  std::optional<glm::vec3> DetectRocketSlot();

 private:
  engine::Camera* GameCamera() const;
  std::optional<glm::vec3> DetectSlot(uint32_t mask, bool rocketCells);
  // A tap on a gift or VIP box standing in a cell. The boxes open themselves once they are
  // built; this is the one place the tap reaches them.
  void OpenBox(DeskSlot& cell);
};

}  // namespace Quillmark
