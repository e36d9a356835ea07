#pragma once
// Base of every UI component. The UiSystem walks canvas trees every Input and Render phase and
// sorts components by kind with one cast, so each UI component states what it is up front.
// Components are owned by their GameObject like any other.
#include "engine/Object.h"

namespace engine {

enum class UiKind { Canvas, Rect, Group, Image, Label, Button, Slider, Layout, Scroll, SafeArea };

class UiBehaviour : public Component {
 public:
  explicit UiBehaviour(UiKind kind) : kind_(kind) {}
  UiKind uiKind() const { return kind_; }

 private:
  UiKind kind_;
};

}  // namespace engine
