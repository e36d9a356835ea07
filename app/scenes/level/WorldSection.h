#pragma once
// The level's world, first in the scene: the camera, the sky, the sun and the launch pad (the
// desk section's rocket manager puts the player's rocket on it). The camera looks along +z and a little down at the
// pad, so the rocket stands in the upper half of the screen and the lower half is free for the desk.
#include "engine/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Sky;
class World;
}  // namespace engine

namespace app::level {

struct LevelWorld {
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Sky> sky;  // the daytime sky, until the planets' skies take over
  engine::Ref<engine::GameObject> launchPad;
};

LevelWorld BuildWorldSection(engine::World& w);

}  // namespace app::level
