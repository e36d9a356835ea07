#pragma once
// The level's section for the merge desk: its slots, the module templates and the desk controller. Empty until those
// land; the section keeps their place in the scene's order (after the world, before the UI), so the builders that fill
// it in need no change to LevelScene.cpp beyond wiring what they return.
namespace engine {
class World;
}

namespace app::level {

struct LevelDesk {};

LevelDesk BuildDeskSection(engine::World& w);

}  // namespace app::level
