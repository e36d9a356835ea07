#pragma once
// The two multiplier arcs' tuned numbers (assets/arcs.json): how fast the needle swings, the
// claim arc's reward text, and the curve by which the lift-off arc's "Speed +N%" turns from white
// to the colour of its zone. A plain value handed to the screens' builders.
#include <string>

#include "engine/AnimationCurve.h"

namespace engine {
class DataFile;
}

namespace Quillmark::ClaimArc {

struct ArcSettings {
  static constexpr const char* kFileName = "arcs.json";

  // Of the needle's sine per second: 3 is a swing a little over 2 s, so hitting x4 takes a
  // timed tap rather than any tap.
  float speed = 3.0f;
  // The claim arc's reward text, with one "{0}" for the lettered amount.
  std::string textFormat = "{0}";
  engine::AnimationCurve multiplyCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // Problems are recorded in `file` (a speed that is not above zero, a text without exactly one
  // "{0}", a bad curve); the field then keeps its default.
  static ArcSettings Load(engine::DataFile& file);
};

}  // namespace Quillmark::ClaimArc
