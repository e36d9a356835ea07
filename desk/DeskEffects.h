#pragma once
// The desk's effects as the engine draws them: the burst of a merge and of a module landing in a
// cell, a booster's glow on the pad and its flame, and the desk's animator with the crate area's
// "Open" and "Close". Each Add* puts a configured, stopped system on `go` (it plays only when the
// game asks); the controller is shared data, built once and kept by every desk's animator.
#include <memory>

namespace engine {
class GameObject;
class ParticleSystem;
class Animator;
struct AnimatorController;
}  // namespace engine

namespace Quillmark::Desk {

// Child of the desk the "Open" and "Close" clips move: the lid over the crate area.
inline constexpr const char* kCrateLidName = "CrateLid";

engine::ParticleSystem* AddMergeBurst(engine::GameObject* go);
engine::ParticleSystem* AddLandBurst(engine::GameObject* go);
engine::ParticleSystem* AddPreFireGlow(engine::GameObject* go);
engine::ParticleSystem* AddPostFireFlame(engine::GameObject* go);

// States "Closed" (the default), "Open", "Opened" and "Close": the triggers "Open" and "Close"
// swing the crate lid up and back; each swing settles in its resting state when its clip ends.
std::shared_ptr<const engine::AnimatorController> DeskAnimatorController();
engine::Animator* AddDeskAnimator(engine::GameObject* go);

}  // namespace Quillmark::Desk
