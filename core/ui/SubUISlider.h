#pragma once
// A root screen's slider element: SetValue moves the slider (clamped to its range, and its
// listeners hear the change as if the player had moved it).
#include "core/ui/SubUIBase.h"
#include "engine/ui/Slider.h"

namespace Quillmark {

class SubUISlider : public SubUIBase<float, engine::Slider> {
 public:
  void SetValue(const float& value) override;
};

}  // namespace Quillmark
