/*
 * Gathers pushes on a body and turns them into motion once per fixed step. Force and Acceleration
 * pile up in force_ and torque_ until Integrate spends them; Impulse and VelocityChange alter the
 * velocities at once. The accumulators hold accelerations, already divided by mass, with torque_
 * in radians while angularVelocity is in degrees. PhysicsSystem calls Integrate for active,
 * non-kinematic bodies and ClearForces for the others.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

float Rigidbody::SafeMass() const {
  if (mass > 1e-6f && std::isfinite(mass)) return mass;
  if (!warnedMass_) {
    warnedMass_ = true;
    Log().warn("rigidbody on '{}': mass {} is not positive, using 1", gameObject()->name(), mass);
  }
  return 1.0f;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (!Finite(force)) {
    Log().warn("rigidbody on '{}': ignoring a non-finite force", gameObject()->name());
    return;
  }
  switch (mode) {
    // Divided by the mass at the time of the call, so changing mass later in the step does not
    // affect pushes already added.
    case ForceMode::Force: force_ += force / SafeMass(); break;
    case ForceMode::Acceleration: force_ += force; break;
    case ForceMode::Impulse: velocity += force / SafeMass(); break;
    case ForceMode::VelocityChange: velocity += force; break;
  }
}

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
  AddForce(transform().rotation() * localForce, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (!Finite(torque)) {
    Log().warn("rigidbody on '{}': ignoring a non-finite torque", gameObject()->name());
    return;
  }
  switch (mode) {
    case ForceMode::Force: torque_ += torque / SafeMass(); break;
    case ForceMode::Acceleration: torque_ += torque; break;
    case ForceMode::Impulse: angularVelocity += glm::degrees(torque / SafeMass()); break;
    // A change of pi about y adds 180 to angularVelocity.y.
    case ForceMode::VelocityChange: angularVelocity += glm::degrees(torque); break;
  }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
  AddTorque(transform().rotation() * localTorque, mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const glm::vec3 here = this->position();
  const float distance = glm::length(here - position);
  float strength = force;
  if (radius > 0.0f) {
    if (distance >= radius) return;
    // Linear fade: force 10 at distance 1 of radius 4 leaves 7.5. A radius of zero or less skips
    // the fade and the range check.
    strength *= 1.0f - distance / radius;
  }
  // Lowering the source by upwardsModifier tilts the push upwards; the fade above still uses the
  // true distance.
  const glm::vec3 from = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
  glm::vec3 dir = here - from;
  const float len = glm::length(dir);
  dir = len > 1e-6f ? dir / len : glm::vec3(0.0f, 1.0f, 0.0f);  // at the centre: straight up
  AddForce(dir * strength, mode);
}

glm::vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::Integrate(float dt, const glm::vec3& gravity) {
  velocity += (force_ + (useGravity ? gravity : glm::vec3(0.0f))) * dt;
  // 1/(1+k dt) rather than (1-k dt): never flips the velocity, whatever the drag.
  velocity *= 1.0f / (1.0f + std::max(drag, 0.0f) * dt);
  angularVelocity += glm::degrees(torque_) * dt;
  angularVelocity *= 1.0f / (1.0f + std::max(angularDrag, 0.0f) * dt);
  // Cleared before the finite check, so a push that overflowed the velocity is not applied again
  // next step.
  ClearForces();
  if (!Finite(velocity) || !Finite(angularVelocity)) {
    Log().warn("rigidbody on '{}': velocity became non-finite, stopping it", gameObject()->name());
    velocity = glm::vec3(0.0f);
    angularVelocity = glm::vec3(0.0f);
    return;
  }

  Transform& t = transform();
  // Uses the velocity just updated, so a push already moves the body in the step that spends it.
  t.SetPosition(t.position() + velocity * dt);
  const glm::vec3 w = glm::radians(angularVelocity);
  const float speed = glm::length(w);
  // The threshold avoids dividing by zero for a body that is not spinning. The step's turn
  // multiplies from the left, making w a world-space axis, and normalising keeps rounding errors
  // from building up.
  if (speed > 1e-9f) t.SetRotation(glm::normalize(glm::angleAxis(speed * dt, w / speed) * t.rotation()));
}

void Rigidbody::ClearForces() {
  force_ = glm::vec3(0.0f);
  torque_ = glm::vec3(0.0f);
}

void Rigidbody::Awake() { PhysicsSystem::Of(world()).Register(*this); }

}  // namespace engine
