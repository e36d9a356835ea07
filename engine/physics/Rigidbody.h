#pragma once
// A rigid body: moves its object by velocity, gravity and forces in the physics fixed step. It
// registers with the world's PhysicsSystem when it wakes; the system keeps only a Ref. Bodies
// turn as if their inertia were their mass in every axis, which is plenty for a casual game.
#include <glm/glm.hpp>

#include "engine/Object.h"

namespace engine {

enum class ForceMode {
  Force,           // mass-scaled, spread over the next fixed step
  Acceleration,    // like Force, ignoring mass
  Impulse,         // mass-scaled, at once
  VelocityChange,  // added to the velocity at once, ignoring mass
};

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;          // per second; 0 keeps the velocity
  float angularDrag = 0.05f;  // per second
  bool useGravity = true;
  bool isKinematic = false;         // moved by its transform only; still counts for triggers
  glm::vec3 velocity{0.0f};         // world units per second
  glm::vec3 angularVelocity{0.0f};  // world axes, degrees per second

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);
  // Pushes away from `position`, fading linearly to nothing at `radius` (no fade when radius is
  // 0). upwardsModifier lowers the explosion point for the direction only, so bodies are
  // thrown up as well as out.
  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  glm::vec3 position() const;

  // One fixed step of semi-implicit Euler; the PhysicsSystem calls this for enabled,
  // non-kinematic bodies. Forces added since the last step are used up.
  void Integrate(float dt, const glm::vec3& gravity);
  // Kinematic and disabled bodies drop the forces they were given.
  void ClearForces();

  // Triggers are found along the way a body went since the last fixed step, so a fast body
  // never passes through one unseen. After placing a body somewhere new (a respawn, a jump
  // back to the pad), call this: the next step starts from where it stands and sweeps nothing.
  void ResetSweep() { sweepReset_ = true; }

  void Awake() final;  // registers with the PhysicsSystem

 private:
  float SafeMass() const;
  glm::vec3 force_{0.0f};   // accumulated Force/Acceleration, as an acceleration
  glm::vec3 torque_{0.0f};  // accumulated, as an angular acceleration in radians/s^2
  mutable bool warnedMass_ = false;
  bool sweepReset_ = false;
  friend class PhysicsSystem;
};

}  // namespace engine
