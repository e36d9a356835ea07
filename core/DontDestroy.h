#pragma once
// Marks its object to survive scene loads (the boot object that carries GameManager and
// LevelManager). Only root objects are kept; a child goes with its parent.
#include "engine/Object.h"

namespace Quillmark::Core {

class DontDestroy : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace Quillmark::Core
