#pragma once
// A pressable UI element. It raises its events only while interactable (its own flag and every
// canvas group above it); a button that is not interactable raises nothing but still swallows
// presses, so tapping a greyed-out button never reaches the world behind it. A click is a press
// and a release both on this button. Lives on a UI object, usually next to its Image.
#include <string>

#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public PointerTarget {
 public:
  Button() : PointerTarget(UiKind::Button) {}

  bool interactable = true;
  UiEvent<> onClick;
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;
  UiEvent<> onPointerEnter;
  UiEvent<> onPointerExit;

  // The image the tint applies to; empty means the Image on the button's own object.
  Ref<Image> targetGraphic;
  // Multiplied into the target image's colour when drawn (its own colour stays as set). The
  // pressed darkening is light enough to read on the bright art and the dark panels alike.
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Sprites the target image shows while held down or while not interactable (a side button's
  // "open" look); empty keeps the image's own sprite.
  std::string pressedSprite;
  std::string disabledSprite;

  // Its own flag and the canvas groups above it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }
  glm::vec4 CurrentTint() const;
  // The sprite to draw instead of the target image's own, or null for its own.
  const std::string* CurrentSprite() const;
  // The same two, given whether the canvas groups above allow interaction (the UI pass knows it
  // from its walk down the tree).
  glm::vec4 TintWhen(bool groupsAllow) const;
  const std::string* SpriteWhen(bool groupsAllow) const;
  Image* TintedImage() const;

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&, bool cancelled) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
