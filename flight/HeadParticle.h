#pragma once
// The two effects at a rocket's nose: the speed burn while boosting and the frost of the
// heat-shield cooler. A component on the nose effect object under the heat shield, made by the
// rocket template; either system may be absent (a shield on the desk has none).
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace Quillmark {

class HeadParticle : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> SpeedBurnParticle;
  engine::Ref<engine::ParticleSystem> IceSkillParticle;
};

}  // namespace Quillmark
