#pragma once
// A particle emitter: sparks, exhaust flames, smoke trails and confetti. Plain data the game
// tunes plus a small simulation that AnimationSystem steps once a frame in FramePhase::Animation;
// the renderer (app/) draws the live particles as camera-facing billboards. Lives on a scene
// object; it registers while enabled, and disabling it (or its object) stops it and clears its
// particles, as a hidden effect should not pop back half-played.
//
//   auto* sparks = go->AddComponent<engine::ParticleSystem>();
//   sparks->looping = false;
//   sparks->rateOverTime = 0;
//   sparks->bursts = {{.time = 0, .count = 30}};
//   sparks->colorOverLifetime = engine::Gradient::Between({1, 0.8f, 0.2f, 1}, {1, 0.2f, 0, 0});
//
// Simulation order within a step: live particles age, move and die first, then this step's new
// particles are born at age 0. So a particle lives for ceil(lifetime / dt) steps and the count
// after any scripted clock can be worked out by hand. Randomness (lifetime, speed, size, shape)
// comes from the system's own generator, seeded from the World's seed and the object's creation
// index unless `randomSeed` is set: adding an effect never shifts the game's own draws.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Gradient.h"
#include "engine/Object.h"
#include "engine/Random.h"

namespace engine {

// A value drawn uniformly from [min, max] for each new particle (equal ends: a constant).
struct ParticleRange {
  float min = 1.0f;
  float max = 1.0f;
  float Draw(Random& r) const { return min == max ? min : r.Range(min, max); }
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into each emission cycle
  int count = 10;
  int cycles = 1;         // how often it repeats within a cycle
  float interval = 0.1f;  // seconds between repeats
};

enum class ParticleSpace {
  Local,  // particles move with the emitter (a flame stuck to its nozzle)
  World,  // particles stay where they were born (a trail behind a moving rocket)
};

enum class ParticleShapeKind {
  Point,   // from the emitter's origin, along local +y
  Cone,    // from a disc of `radius` across local y, spreading up to `angle` from +y
  Sphere,  // from inside a sphere of `radius`, outward
  Box,     // from inside a box of `boxSize`, along local +y
};

struct ParticleShape {
  ParticleShapeKind kind = ParticleShapeKind::Cone;
  float radius = 0.0f;
  float angle = 25.0f;  // degrees, for Cone
  glm::vec3 boxSize{1.0f};
};

enum class ParticleBlend { Additive, Alpha };

enum class ParticleStopBehavior {
  StopEmitting,          // live particles finish their lives
  StopEmittingAndClear,  // everything vanishes at once
};

struct Particle {
  glm::vec3 position{0.0f};  // in the simulation space
  glm::vec3 velocity{0.0f};  // per second, in the simulation space
  glm::vec4 startColor{1.0f};
  glm::vec4 color{1.0f};  // now: start colour times colour over lifetime
  float startSize = 1.0f;
  float size = 1.0f;  // now, in world units (the billboard's side)
  float age = 0.0f;
  float lifetime = 1.0f;
  float NormalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Component {
 public:
  // --- main
  bool playOnAwake = true;  // plays whenever it is enabled
  bool looping = true;
  float duration = 5.0f;  // one emission cycle; bursts are timed within it
  float startDelay = 0.0f;
  ParticleRange startLifetime{1.0f, 1.0f};
  ParticleRange startSpeed{5.0f, 5.0f};
  ParticleRange startSize{0.2f, 0.2f};
  glm::vec4 startColor{1.0f};
  float gravityModifier = 0.0f;  // times 9.81 downwards along world -y
  ParticleSpace simulationSpace = ParticleSpace::Local;
  int maxParticles = 1000;
  bool useUnscaledTime = false;
  std::optional<uint64_t> randomSeed;  // set before the component is added to fix the draws

  // --- emission
  bool emissionEnabled = true;
  float rateOverTime = 10.0f;     // particles a second
  float rateOverDistance = 0.0f;  // particles per world unit the emitter moves
  std::vector<ParticleBurst> bursts;

  // --- shape
  ParticleShape shape;

  // --- over lifetime (off when empty)
  std::optional<Gradient> colorOverLifetime;       // multiplies the start colour
  std::optional<AnimationCurve> sizeOverLifetime;  // multiplies the start size, over 0..1 of life

  // --- drawing
  ParticleBlend blend = ParticleBlend::Additive;
  bool visible = true;

  // --- control
  // Starts emitting from the top of the cycle; a system already emitting carries on.
  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear();
  // Births `count` particles now (also while stopped), as a burst would.
  void Emit(int count);
  // Advances by dt seconds. AnimationSystem calls it each frame; tests may call it directly.
  void Simulate(float dt);

  // Emitting, or particles still alive after a Stop or an Emit.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  float time() const { return time_; }  // seconds into the current cycle
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }
  // Live particles for the game to read or change in place (positions are in the simulation space).
  std::span<Particle> mutableParticles() { return particles_; }
  // Where a particle is in the world, whatever the simulation space.
  glm::vec3 WorldPosition(const Particle& p) const;
  // Particle positions to world positions: the object's matrix in local space, else identity.
  glm::mat4 SimulationToWorld() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Births along the emitter's path this step (from -> to), so a fast trail has no gaps.
  void EmitAlong(int count, glm::vec3 from, glm::vec3 to);
  int BurstCountIn(float from, float to) const;
  void UpdateLooks(Particle& p) const;
  void EnsureSeeded();

  // Colour and size over life sampled into tables, rebuilt whenever the curves change: a
  // busy flight updates hundreds of particles a frame, and a table read is a fraction of the
  // cost of evaluating a gradient and a curve for each of them.
  struct LifetimeTables {
    static constexpr int kSteps = 64;
    std::array<glm::vec4, kSteps + 1> color{};
    std::array<float, kSteps + 1> size{};
    bool hasColor = false, hasSize = false;
    std::vector<GradientColorKey> colorKeys;  // what the tables were built from
    std::vector<GradientAlphaKey> alphaKeys;
    std::vector<Keyframe> sizeKeys;
  };
  void RefreshTables();

  std::vector<Particle> particles_;
  LifetimeTables tables_;
  Random random_;
  bool seeded_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float rateCarry_ = 0.0f;               // fraction of a particle owed by rateOverTime
  float distanceCarry_ = 0.0f;           // the same for rateOverDistance
  glm::vec3 lastEmitterPosition_{0.0f};  // world position at the end of the last step
  bool emitterPositionKnown_ = false;
};

}  // namespace engine
