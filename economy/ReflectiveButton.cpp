#include "economy/ReflectiveButton.h"

#include "engine/World.h"
#include "engine/ui/Button.h"

namespace Quillmark::Economy {

void ReflectiveButton::Awake() {
  if (!_button) _button = gameObject()->GetComponent<engine::Button>();
}

void ReflectiveButton::SetInteractable(bool value) {
  // A caller may reach the button before its object first woke (a panel built inactive).
  if (!_button) _button = gameObject()->GetComponent<engine::Button>();
  if (engine::Button* button = _button.Get()) button->interactable = value;
  if (engine::GameObject* shine = reflectionObj.Get()) shine->SetActive(value);
}

bool ReflectiveButton::IsInteractable() const {
  const engine::Button* button = _button.Get();
  return button && button->interactable;
}

}  // namespace Quillmark::Economy
