#pragma once
// The level's section for the flight: the rocket manager, the flight camera and the flight's score keeper. Empty until
// those land; the section keeps their place in the scene's order (after the world, before the UI), so the builders that
// fill it in need no change to LevelScene.cpp beyond wiring what they return.
namespace engine {
class World;
}

namespace app::level {

struct LevelFlight {};

LevelFlight BuildFlightSection(engine::World& w);

}  // namespace app::level
