#pragma once
// The race's referee, reached as Managers.pvpManager: the heights the player's rocket and the
// rival reached in this race, as the result screen reads them. For now it only holds the two
// scores, which the race writes; the race's own flow joins it with the race mode. A component
// of the level scene.
#include "engine/Object.h"

namespace Quillmark {

class PVPManager : public engine::Component {
 public:
  float playerScore = 0.0f;
  float aiScore = 0.0f;
};

}  // namespace Quillmark
