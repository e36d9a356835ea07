#pragma once
// The level's section for the planets: the target planet ahead of the rocket and the planet manager. Empty until those
// land; the section keeps their place in the scene's order (after the world, before the UI), so the builders that fill
// it in need no change to LevelScene.cpp beyond wiring what they return.
namespace engine {
class World;
}

namespace app::level {

struct LevelPlanets {};

LevelPlanets BuildPlanetsSection(engine::World& w);

}  // namespace app::level
