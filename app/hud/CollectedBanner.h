#pragma once
// The "collected" banner of the camera rig: "CollectedCanvas" (above the screens, below the
// flying coins) with "CollectedBanner" (a pill, inactive until a box is collected) and its
// "CollectedText". The rig punches the pill and hides it again; nothing on it takes the pointer.
// Also the banner's confetti, "CollectedBurst": a particle system the rig bursts with every
// banner, on the flight camera in front of the lens so it always shows.
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Label;
class ParticleSystem;
class World;
}  // namespace engine

namespace app::hud {

inline constexpr const char* kCollectedCanvas = "CollectedCanvas";
inline constexpr const char* kCollectedBanner = "CollectedBanner";
inline constexpr const char* kCollectedBurst = "CollectedBurst";

struct CollectedBanner {
  engine::Ref<engine::GameObject> banner;
  engine::Ref<engine::Label> text;
};

CollectedBanner BuildCollectedBanner(engine::World& w);
// The confetti under `lens` (the flight camera's object).
engine::ParticleSystem* BuildCollectedBurst(engine::World& w, engine::GameObject* lens);

}  // namespace app::hud
