/*
 * Passes the value to the slider; without one, nothing happens.
 */
#include "core/ui/SubUISlider.h"

namespace Quillmark {

void SubUISlider::SetValue(const float& value) {
  if (engine::Slider* slider = component.Get()) slider->SetValue(value);
}

}  // namespace Quillmark
