/*
 * Steps a list of particles and decides how many new ones each step owes. Simulate ages and moves
 * the live ones, uses up any start delay, then adds up births from bursts, from time and from
 * distance travelled, and passes the total to EmitAlong, which Emit also uses. EmitAlong applies
 * the particle cap, draws shape and start values from the system's own generator and gives each
 * newborn its looks. Colour and size come from tables that RefreshTables must bring up to date
 * before UpdateLooks reads them.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/Mathf.h"
#include "engine/World.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

namespace {

// The same pull as the physics' default gravity, so a spark and a crate fall alike.
constexpr float kGravity = 9.81f;
// A cycle shorter than this would make a looping system spin on the spot.
constexpr float kShortestCycle = 1e-3f;
// A frame longer than many cycles only replays the bursts of this many.
constexpr int kMaxCyclesPerStep = 64;

uint64_t MixSeed(uint64_t x) {  // splitmix64's finaliser: nearby inputs give unrelated seeds
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

void ParticleSystem::OnEnable() {
  AnimationSystem::Of(world()).Add(*this);
  if (playOnAwake) Play();
}

// Clearing emitting_ here is what lets Play start afresh on the next enable, as Play returns early
// while it is set.
void ParticleSystem::OnDisable() {
  Stop(ParticleStopBehavior::StopEmittingAndClear);
  AnimationSystem::Of(world()).Remove(*this);
}

// Runs at the first birth and takes effect once: a later change to randomSeed is ignored, and a
// second Play goes on with the draws instead of repeating them.
void ParticleSystem::EnsureSeeded() {
  if (seeded_) return;
  seeded_ = true;
  if (randomSeed) {
    random_.Seed(*randomSeed);
    return;
  }
  // Which component of its object this is, so two emitters on one object differ.
  uint64_t slot = 0;
  for (auto& c : gameObject()->components()) {
    if (c.get() == this) break;
    ++slot;
  }
  // Each object gets a block of 64 numbers, one per component slot: object 2, slot 1 gives 129,
  // which stays distinct while objects have at most 64 components.
  random_.Seed(MixSeed(world().random.seed() ^ MixSeed(gameObject()->creationIndex() * 64 + slot)));
}

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  time_ = 0.0f;
  delayLeft_ = std::max(0.0f, startDelay);
  rateCarry_ = 0.0f;
  distanceCarry_ = 0.0f;
  emitterPositionKnown_ = false;  // an emitter moved while stopped leaves no streak
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

// The path has no length, so all particles are born around the current position. emissionEnabled
// and the start delay do not apply, but maxParticles does.
void ParticleSystem::Emit(int count) {
  const glm::vec3 here = transform().position();
  EmitAlong(count, here, here);
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
  return simulationSpace == ParticleSpace::Local ? transform().localToWorldMatrix() : glm::mat4(1.0f);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return glm::vec3(SimulationToWorld() * glm::vec4(p.position, 1.0f));
}

namespace {

// The four-iterator std::equal also compares lengths, so an added or removed key counts as a
// change.
bool SameKeys(const std::vector<GradientColorKey>& a, const std::vector<GradientColorKey>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.time == y.time && x.color == y.color; });
}
bool SameKeys(const std::vector<GradientAlphaKey>& a, const std::vector<GradientAlphaKey>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.time == y.time && x.alpha == y.alpha; });
}
bool SameKeys(const std::vector<Keyframe>& a, const std::vector<Keyframe>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.time == y.time && x.value == y.value && x.inTangent == y.inTangent && x.outTangent == y.outTangent;
  });
}

}  // namespace

// Compares keys by value because the game may edit the curves at any time. A cleared flag forces a
// rebuild when a curve is set again. Each table has kSteps + 1 entries, so both ends of life are
// sampled exactly.
void ParticleSystem::RefreshTables() {
  LifetimeTables& t = tables_;
  constexpr float kStep = 1.0f / static_cast<float>(LifetimeTables::kSteps);
  if (!colorOverLifetime) {
    t.hasColor = false;
  } else if (!t.hasColor || !SameKeys(t.colorKeys, colorOverLifetime->colorKeys()) ||
             !SameKeys(t.alphaKeys, colorOverLifetime->alphaKeys())) {
    t.hasColor = true;
    t.colorKeys = colorOverLifetime->colorKeys();
    t.alphaKeys = colorOverLifetime->alphaKeys();
    for (int i = 0; i <= LifetimeTables::kSteps; ++i)
      t.color[static_cast<size_t>(i)] = colorOverLifetime->Evaluate(static_cast<float>(i) * kStep);
  }
  if (!sizeOverLifetime) {
    t.hasSize = false;
  } else if (!t.hasSize || !SameKeys(t.sizeKeys, sizeOverLifetime->keys())) {
    t.hasSize = true;
    t.sizeKeys = sizeOverLifetime->keys();
    for (int i = 0; i <= LifetimeTables::kSteps; ++i)
      t.size[static_cast<size_t>(i)] = sizeOverLifetime->Evaluate(static_cast<float>(i) * kStep);
  }
}

void ParticleSystem::UpdateLooks(Particle& p) const {
  const LifetimeTables& t = tables_;
  if (!t.hasColor && !t.hasSize) {
    p.color = p.startColor;
    p.size = p.startSize;
    return;
  }
  const float x = std::clamp(p.NormalizedAge(), 0.0f, 1.0f) * static_cast<float>(LifetimeTables::kSteps);
  // Age 0.3 of life gives x = 19.2: entry 19 blended 0.2 of the way to entry 20. At full age x is
  // 64; the cap makes that entry 63 with f = 1, so b stays inside the table.
  const int i = std::min(static_cast<int>(x), LifetimeTables::kSteps - 1);
  const float f = x - static_cast<float>(i);
  const auto a = static_cast<size_t>(i), b = a + 1;
  p.color = t.hasColor ? p.startColor * (t.color[a] + (t.color[b] - t.color[a]) * f) : p.startColor;
  p.size = t.hasSize ? p.startSize * (t.size[a] + (t.size[b] - t.size[a]) * f) : p.startSize;
}

void ParticleSystem::EmitAlong(int count, glm::vec3 from, glm::vec3 to) {
  // With 990 alive and a cap of 1000, a request for 30 births 10; the other 20 are dropped, not
  // owed to a later step.
  count = std::min(count, std::max(0, maxParticles) - particleCount());
  if (count <= 0) return;
  EnsureSeeded();
  RefreshTables();  // Emit() may come before the first step
  const Transform& t = transform();
  const glm::quat rotation = t.rotation();
  const glm::mat4 toWorld = t.localToWorldMatrix();
  const glm::vec3 here = t.position();
  const float halfAngle = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f));
  for (int i = 0; i < count; ++i) {
    glm::vec3 pos(0.0f), dir(0.0f, 1.0f, 0.0f);
    switch (shape.kind) {
      case ParticleShapeKind::Point:
        break;
      case ParticleShapeKind::Cone: {
        const float around = random_.Range(0.0f, glm::two_pi<float>());
        const glm::vec3 radial(std::cos(around), 0.0f, std::sin(around));
        float tilt;
        if (shape.radius > 0.0f) {
          // Uniform over the disc; the edge leans out the most, like a nozzle's spray.
          const float d = std::sqrt(random_.Value());
          pos = radial * (d * shape.radius);
          tilt = halfAngle * d;
        } else {
          // Uniform over the cone's cap of directions.
          tilt = std::acos(Mathf::Lerp(1.0f, std::cos(halfAngle), random_.Value()));
        }
        dir = std::cos(tilt) * glm::vec3(0.0f, 1.0f, 0.0f) + std::sin(tilt) * radial;
        break;
      }
      case ParticleShapeKind::Sphere: {
        // Equal slices of height cover equal areas of a sphere, so a uniform z gives uniform
        // directions. The cube root below does the same for volume: a draw of 0.125 lands at half
        // the radius.
        const float z = random_.Range(-1.0f, 1.0f);
        const float around = random_.Range(0.0f, glm::two_pi<float>());
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {r * std::cos(around), z, r * std::sin(around)};
        pos = dir * (shape.radius * std::cbrt(random_.Value()));
        break;
      }
      case ParticleShapeKind::Box:
        pos = glm::vec3(random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)) *
              shape.boxSize;
        break;
    }
    Particle p;
    // The order of draws is part of the result for a given seed. A range with equal ends draws
    // nothing, so widening one shifts the values that follow.
    p.lifetime = std::max(0.0f, startLifetime.Draw(random_));
    const float speed = startSpeed.Draw(random_);
    p.startSize = startSize.Draw(random_);
    p.startColor = startColor;
    if (simulationSpace == ParticleSpace::World) {
      // Spread over the emitter's path this step, the newest at its current position.
      const glm::vec3 along = glm::mix(from, to, static_cast<float>(i + 1) / static_cast<float>(count));
      // Subtracting the emitter's position leaves the rotated and scaled offset, which is then
      // placed on the path. Four births sit at 0.25, 0.5, 0.75 and 1 of the way.
      p.position = glm::vec3(toWorld * glm::vec4(pos, 1.0f)) - here + along;
      // Rotation alone is applied, so the object's scale does not change the speed in world space.
      p.velocity = rotation * dir * speed;
    } else {
      p.position = pos;
      p.velocity = dir * speed;
    }
    UpdateLooks(p);
    particles_.push_back(p);
  }
}

// The range is half-open, so a burst on the border of two steps fires in the later one and not
// twice. An interval of 0 fires all repeats together.
int ParticleSystem::BurstCountIn(float from, float to) const {
  int n = 0;
  for (const ParticleBurst& b : bursts)
    for (int c = 0; c < std::max(1, b.cycles); ++c) {
      const float at = b.time + static_cast<float>(c) * std::max(0.0f, b.interval);
      if (from <= at && at < to) n += std::max(0, b.count);
    }
  return n;
}

void ParticleSystem::Simulate(float dt) {
  if (!(dt > 0.0f)) return;  // paused (time scale 0) or a bad step: nothing moves

  const glm::vec3 here = transform().position();
  if (!emitterPositionKnown_) {
    lastEmitterPosition_ = here;
    emitterPositionKnown_ = true;
  }
  const glm::vec3 from = lastEmitterPosition_;
  // Stored before the early returns below, so ground covered during the start delay leaves no
  // trail once emission begins.
  lastEmitterPosition_ = here;

  RefreshTables();
  // Live particles first: age, fall, move; the dead drop out and the rest keep their order.
  glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  if (simulationSpace == ParticleSpace::Local && gravityModifier != 0.0f)
    gravity = glm::inverse(transform().rotation()) * gravity;
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    // Velocity changes before position, so gravity already shows in a particle's first move;
    // swapping the lines would alter every falling path.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    UpdateLooks(p);
    // kept does not run ahead of i, so compacting in place overwrites no particle still to be
    // read.
    particles_[kept++] = p;
  }
  particles_.resize(kept);  // only ever shrinks here: no allocation

  if (!emitting_) return;
  float step = dt;
  if (delayLeft_ > 0.0f) {
    const float used = std::min(delayLeft_, step);
    delayLeft_ -= used;
    step -= used;
    if (step <= 0.0f) return;
  }

  // Bursts are counted over the part of the cycle this step covers, wrapping for loops.
  const float cycle = std::max(duration, kShortestCycle);
  int born = 0;
  float t0 = time_, t1 = time_ + step;
  if (looping) {
    // With a cycle of 1, time 0.9 and a step of 0.3, bursts are counted in [0.9, 1) and then [0,
    // 0.2), and the clock ends at 0.2.
    for (int guard = 0; t1 >= cycle && guard < kMaxCyclesPerStep; ++guard) {
      born += BurstCountIn(t0, cycle);
      t0 = 0.0f;
      t1 -= cycle;
    }
    // Changes t1 just when the guard ran out; the bursts of the cycles skipped that way are lost.
    t1 = std::fmod(t1, cycle);
    born += BurstCountIn(t0, t1);
    time_ = t1;
  } else {
    born += BurstCountIn(t0, std::min(t1, cycle));
    time_ = std::min(t1, cycle);
    if (t1 >= cycle) {
      // The rate covers only the part of the step inside the cycle.
      step -= t1 - cycle;
      emitting_ = false;
    }
  }
  // Comes after the clock has moved: with emission off the cycle runs on, its bursts are lost and
  // the carries keep their value.
  if (!emissionEnabled) return;

  // At 10 a second and steps of 0.04 the carry goes 0.4, 0.8, 1.2: one birth on the third step,
  // with 0.2 kept. Without it, such short steps would birth nothing.
  rateCarry_ += std::max(0.0f, rateOverTime) * step;
  const float rateBorn = std::floor(rateCarry_);
  rateCarry_ -= rateBorn;
  if (rateOverDistance > 0.0f) {
    distanceCarry_ += glm::length(here - from) * rateOverDistance;
    const float distanceBorn = std::floor(distanceCarry_);
    distanceCarry_ -= distanceBorn;
    born += static_cast<int>(distanceBorn);
  }
  born += static_cast<int>(rateBorn);
  EmitAlong(born, from, here);
}

}  // namespace engine
