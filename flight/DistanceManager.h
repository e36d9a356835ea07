#pragma once
// The flight's distance keeper, reached as Managers.distanceManager. For now it holds only what
// the rocket reads to set its burn: the estimated range of the flight (TargetDistance), from
// the flight asset. The measured distance, the altitude gauge and the planet-based estimate
// join it with the cockpit. A component of the level scene.
#include "engine/Object.h"

namespace Quillmark {

class DistanceManager : public engine::Component {
 public:
  float TargetDistance = 600.0f;  // world units a full tank should carry the rocket at base speed
};

}  // namespace Quillmark
