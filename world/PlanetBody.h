#pragma once
// The generated body of a planet: a ball of the look's radius with its surface pattern as a second
// submesh (slot 1, the look's second colour). Its bounds reach kAirAbove past the surface at the
// poles, the air the rocket's landing allows for: the lander sets the rocket down half the bounds'
// height minus that much above the centre, which is exactly on the surface.
#include <memory>

#include "world/PlanetData.h"

namespace engine {
struct Mesh;
}

namespace Quillmark {

struct PlanetBody {
  // The lander's offset below the top of the planet's bounds (RocketLander::PLANET_LAND_OFFSET).
  static constexpr float kAirAbove = 1.9f;

  static std::shared_ptr<engine::Mesh> Mesh(const PlanetLook& look);
  // A flat ring in the x-z plane between the radii, seen from both sides.
  static std::shared_ptr<engine::Mesh> Ring(float inner, float outer, int segments = 64);
};

}  // namespace Quillmark
