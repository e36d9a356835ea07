#pragma once
// The primary pointer (mouse button or touch) and a few keys. A backend (SDL, the script runner,
// a test) feeds raw state once per frame; game code reads the frame's edges. Screen positions are
// window pixels with the origin at the bottom left. Movement for steering (horizontalDelta,
// pointerDelta) is in the 1080-wide reference frame of the UI, so a drag across the same share
// of the screen steers the same at any window size.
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
    if (down)
      pendingKeys_.insert(k);
    else
      pendingKeys_.erase(k);
  }
  // Called by the World at the start of the frame, with the screen size in pixels.
  void BeginFrame(glm::ivec2 screenSize = {kReferenceWidth, kReferenceWidth * 16 / 9});

  // The width movement is measured against: the UI's reference resolution is 1080x1920.
  static constexpr int kReferenceWidth = 1080;

  bool GetMouseButtonDown() const { return down_; }
  bool GetMouseButton() const { return held_; }
  bool GetMouseButtonUp() const { return up_; }
  glm::vec2 mousePosition() const { return position_; }
  // Pointer movement since the last frame, in reference pixels (1080 across the screen). Zero on
  // the frame of a press: where a press lands says nothing about a drag (a touch jumps there).
  float horizontalDelta() const { return delta_.x; }
  glm::vec2 pointerDelta() const { return delta_; }
  bool GetKeyDown(Key k) const { return keys_.count(k) && !previousKeys_.count(k); }
  bool GetKey(Key k) const { return keys_.count(k) > 0; }

  // Set by the UI when the current press began on an interactable element: world input ignores it.
  bool pointerCapturedByUI = false;
  // World-facing reads: false while the UI owns the press.
  bool WorldPointerDown() const { return down_ && !pointerCapturedByUI; }
  bool WorldPointerHeld() const { return held_ && !pointerCapturedByUI; }
  bool WorldPointerUp() const { return up_ && !pointerCapturedByUI; }

 private:
  glm::vec2 pendingPosition_{0.0f}, position_{0.0f}, previousPosition_{0.0f}, delta_{0.0f};
  bool pendingHeld_ = false, held_ = false, down_ = false, up_ = false;
  bool firstFrame_ = true;
  std::set<Key> pendingKeys_, keys_, previousKeys_;
};

}  // namespace engine
