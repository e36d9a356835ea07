#pragma once
// A live value holding a float; persisted (when Persistable) under its asset's name.
#include <cstdint>

#include "core/BaseLiveValue.h"

namespace Quillmark::Core {

class FloatValue final : public BaseLiveValue<float> {
 public:
  void ReadValue() override;
  // Stores the value under the asset's name. No flush: the store commits changed keys at the end
  // of the frame, so a value written every frame (the score) costs one commit per frame at most.
  void PersistValue() override;
};

}  // namespace Quillmark::Core
