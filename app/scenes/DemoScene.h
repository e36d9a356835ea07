#pragma once
// The first playable screen: the launch pad, a rocket built from generated meshes, the sky, a
// title and a launch button that sends the rocket up. The game's boot and level scenes take its
// place as they are built.
namespace engine {
class World;
}

namespace app {

void BuildDemoScene(engine::World& world);

}  // namespace app
