/*
 * Records play and stop requests for a particle effect without drawing anything.
 */
#include "desk/StandInEffects.h"

namespace Quillmark {

void StandInParticleSystem::Play() {
  playing_ = true;
  ++plays_;
}

void StandInParticleSystem::Stop() { playing_ = false; }

}  // namespace Quillmark
