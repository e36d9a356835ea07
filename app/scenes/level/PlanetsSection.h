#pragma once
// The level's section for the planets: the planet manager with the three places it puts planets
// (under the pad, ahead of the rocket, and the hidden pool), and the two working skies the
// planets' looks are copied into. The manager makes the planets on its first frame from the
// stored indices; LevelScene.cpp hands it the world's own sky and Managers its handle.
#include <glm/glm.hpp>

#include "engine/Ref.h"

namespace engine {
class GameObject;
class Sky;
class World;
}  // namespace engine

namespace Quillmark {
class PlanetManager;
}

namespace app {
struct LevelSceneSettings;
}

namespace app::level {

struct LevelPlanets {
  engine::Ref<Quillmark::PlanetManager> planetManager;
  engine::Ref<engine::GameObject> currentPlanetParent;
  engine::Ref<engine::GameObject> targetPlanetParent;
  engine::Ref<engine::GameObject> poolParent;
  engine::Ref<engine::Sky> currentPlanetSkybox;
  engine::Ref<engine::Sky> targetPlanetSkybox;
};

// The top of the current planet sits here, under the pad's base.
inline constexpr float kPadFootY = -0.7f;
// The largest planet drawn under the pad. From the desk camera the near side of a ball whose top
// is at the pad's foot comes up in front of the desk as the radius grows; past about 10.5 it hides
// the bottom row of cells. Larger planets are drawn at this size there (and full size ahead).
inline constexpr float kMaxRadiusUnderPad = 10.0f;
// The pool (the idle planet's copy that the planets panel frames) stands far to the side, so its
// camera does not see the desk and the player's rocket.
inline constexpr glm::vec3 kPlanetPoolPlace{400.0f, 0.0f, 0.0f};

LevelPlanets BuildPlanetsSection(engine::World& w, const LevelSceneSettings& settings);

}  // namespace app::level
