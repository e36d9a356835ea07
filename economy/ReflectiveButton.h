#pragma once
// A button with a shine on top: the shine (reflectionObj) shows exactly while the button can be
// pressed, so a greyed-out button also loses its gloss. The cockpit's buy button is one. A scene
// component on the button's own object; it takes that button when it wakes.
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

namespace Quillmark::Economy {

class ReflectiveButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> reflectionObj;  // set by the builder; may be empty
  engine::Ref<engine::Button> _button;            // its own button, taken when it wakes

  void Awake() override;
  // The button's interactable flag and the shine follow `value`. Safe before Awake: the button
  // is looked up then too.
  void SetInteractable(bool value);
  bool IsInteractable() const;
};

}  // namespace Quillmark::Economy
