#pragma once
// The flight's score keeper, reached as Managers.scoreManager. For now it holds only what the
// player's rocket writes every frame: the level's score (the height climbed times the score
// multiplier) and the high-score mode's height. The best score, its store key and the labels
// join it with the cockpit. A component of the level scene.
#include "engine/Object.h"

namespace Quillmark {

class ScoreManager : public engine::Component {
 public:
  int Score = 0;
  float HSScore = 0.0f;
};

}  // namespace Quillmark
