#pragma once
// The primary pointer (mouse button or touch) and a few keys. A backend (SDL, the script runner,
// a test) feeds raw state once per frame; game code reads the frame's edges. Screen positions are
// window pixels with the origin at the bottom left.
#include <glm/glm.hpp>
#include <set>

namespace engine {

enum class Key { F1, F2, Escape, Space, Return, Left, Right, Up, Down };

class Input {
 public:
  // Backend side: the pointer state as of this frame.
  void FeedPointer(glm::vec2 position, bool held) {
    pendingPosition_ = position;
    pendingHeld_ = held;
  }
  void FeedKey(Key k, bool down) {
    if (down) pendingKeys_.insert(k);
    else pendingKeys_.erase(k);
  }
  // Called by the World at the start of the frame.
  void BeginFrame();

  bool GetMouseButtonDown() const { return down_; }
  bool GetMouseButton() const { return held_; }
  bool GetMouseButtonUp() const { return up_; }
  glm::vec2 mousePosition() const { return position_; }
  // Horizontal pointer movement this frame, in pixels.
  float horizontalDelta() const { return position_.x - previousPosition_.x; }
  glm::vec2 pointerDelta() const { return position_ - previousPosition_; }
  bool GetKeyDown(Key k) const { return keys_.count(k) && !previousKeys_.count(k); }
  bool GetKey(Key k) const { return keys_.count(k) > 0; }

  // Set by the UI when the current press began on an interactable element: world input ignores it.
  bool pointerCapturedByUI = false;
  // World-facing reads: false while the UI owns the press.
  bool WorldPointerDown() const { return down_ && !pointerCapturedByUI; }
  bool WorldPointerHeld() const { return held_ && !pointerCapturedByUI; }
  bool WorldPointerUp() const { return up_ && !pointerCapturedByUI; }

 private:
  glm::vec2 pendingPosition_{0.0f}, position_{0.0f}, previousPosition_{0.0f};
  bool pendingHeld_ = false, held_ = false, down_ = false, up_ = false;
  bool firstFrame_ = true;
  std::set<Key> pendingKeys_, keys_, previousKeys_;
};

}  // namespace engine
