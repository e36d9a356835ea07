#pragma once
// The idle rocket's lift-off show, made under the idle planet by its spawn:
//   "IdleRocketLiftOff" (IdleRocketLiftOffController; built inactive, the spawn wires and wakes it)
//     "RocketParent" (Animator, RocketParentAnimator): the animated parent the model flies under
//       "BoosterConfetti" (ParticleSystem, IdleBoosterConfetti): a burst as the rocket leaves
//       "FuelConfetti" (ParticleSystem, IdleFuelConfetti): a burst as it stands again
// The animator rests in "OnPad" (the parent at its place, which every show of the planet starts
// from); "LiftOff" lights the flames, rises slowly off the pad, then climbs out of sight and
// holds there; "Landing" comes back down, sputters near the pad and stands. The clips and their
// events are shared by every show.
#include <memory>

namespace engine {
class AnimatorController;
class Transform;
class World;
}  // namespace engine

namespace Quillmark {
class IdleRocketLiftOffController;
}

namespace app::templates {

inline constexpr const char* kIdleRocketLiftOff = "IdleRocketLiftOff";
inline constexpr const char* kIdleRocketParent = "RocketParent";

// How the show moves, in the planet's units (the model stands about 3 tall).
inline constexpr float kIdleRocketClimb = 40.0f;  // out of the planets canvas's view
inline constexpr float kIdleLiftOffSeconds = 3.0f;
inline constexpr float kIdleLandingSeconds = 3.0f;
inline constexpr float kIdleSputterFromPad = 0.6f;  // seconds before touching down

std::shared_ptr<const engine::AnimatorController> IdleRocketAnimatorController();

Quillmark::IdleRocketLiftOffController* BuildIdleRocketLiftOff(engine::World& w, engine::Transform* parent);

}  // namespace app::templates
