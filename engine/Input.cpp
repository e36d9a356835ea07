#include "engine/Input.h"

namespace engine {

void Input::BeginFrame(glm::ivec2 screenSize) {
  previousPosition_ = firstFrame_ ? pendingPosition_ : position_;
  firstFrame_ = false;
  position_ = pendingPosition_;
  const bool wasHeld = held_;
  held_ = pendingHeld_;
  down_ = held_ && !wasHeld;
  up_ = !held_ && wasHeld;
  const float toReference =
      screenSize.x > 0 ? static_cast<float>(kReferenceWidth) / static_cast<float>(screenSize.x) : 1.0f;
  delta_ = down_ ? glm::vec2(0.0f) : (position_ - previousPosition_) * toReference;
  // A captured press stays captured until it is released; the release frame still reads captured.
  if (down_) pointerCapturedByUI = false;
  if (!held_ && !up_) pointerCapturedByUI = false;
  previousKeys_ = keys_;
  keys_ = pendingKeys_;
}

}  // namespace engine
