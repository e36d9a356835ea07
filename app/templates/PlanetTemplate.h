#pragma once
// A planet of the chain from its record's look: the body (ball and surface pattern) on a child,
// an optional ring that turns, the landing trigger on the planet object itself, the detector's
// wider sphere on a child (so Init finds the landing trigger, and the detector's entries reach
// only the detector), the idle rocket's place on the top and its pad. The planet's centre is at
// its object's origin; the pad and the idle rocket stand on its top at (0, radius, 0).
#include "engine/World.h"

namespace Quillmark {
class Planet;
struct PlanetData;
}  // namespace Quillmark

namespace app::templates {

inline constexpr const char* kPlanet = "Planet";
// The landing trigger reaches this far above the surface: the rocket swings round to the top at
// the height it came in, clear of the ground, then sinks onto it.
inline constexpr float kLandingTriggerAboveSurface = 6.0f;
// The detector widens the camera this many radii out.
inline constexpr float kDetectorRadii = 3.0f;

Quillmark::Planet* BuildPlanet(engine::World& w, const Quillmark::PlanetData& record, engine::Transform* parent);

}  // namespace app::templates
