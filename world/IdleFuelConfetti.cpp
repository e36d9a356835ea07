/*
 * Starts the referenced particle system, or does nothing without one.
 */
#include "world/IdleFuelConfetti.h"

#include "engine/particles/ParticleSystem.h"

namespace Quillmark {

void IdleFuelConfetti::Play() {
  if (auto* p = ps.Get()) p->Play();
}

}  // namespace Quillmark
