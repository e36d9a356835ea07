#pragma once
// The gauge both multiplier arcs draw: five ring slices over the top of a circle, x2 x3 x4 x3 x2
// from left to right with their captions, and a needle turning about the circle's centre. Each
// slice is a "ring" sprite with a radial fill, turned so that its fill starts at the zone's edge;
// the slices span the needle's zones (the outer pair runs a little past the needle's reach).
// Unlit slices share one colour; the arc's controller lights one white.
#include <array>
#include <string>

#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class World;
}  // namespace engine

namespace app::ui {

struct ArcGauge {
  engine::Ref<engine::GameObject> root;
  std::array<engine::Ref<engine::Image>, 5> segments;  // in the controllers' order
  engine::Ref<engine::GameObject> needle;              // turned about z by the controller
};

// A gauge `diameter` reference units wide under `parent`, the circle's centre at `centre`
// (anchored at the parent's middle). Object names start with `name`. Nothing in it takes the
// pointer: a gauge is only looked at, and one still up (the speed arc nobody tapped Go on) must
// not swallow the taps meant for the buttons of a screen below it.
ArcGauge BuildArcGauge(engine::World& w, const std::string& name, engine::GameObject* parent, float diameter,
                       float centreY);

}  // namespace app::ui
