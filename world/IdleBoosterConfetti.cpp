/*
 * Starts the referenced particle system, or does nothing without one.
 */
#include "world/IdleBoosterConfetti.h"

#include "engine/particles/ParticleSystem.h"

namespace Quillmark {

void IdleBoosterConfetti::Play() {
  if (auto* p = ps.Get()) p->Play();
}

}  // namespace Quillmark
