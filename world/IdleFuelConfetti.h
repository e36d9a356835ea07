#pragma once
// A confetti burst of the idle rocket's show, as the rocket stands on its pad again: plays its
// particle system when told (by a clip event the lift-off template binds). A scene component on
// its burst object in the lift-off template, living with it.
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Quillmark {

class IdleFuelConfetti : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> ps;
  void Play();
};

}  // namespace Quillmark
