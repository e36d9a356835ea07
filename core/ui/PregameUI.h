#pragma once
// The root screen of the Pregame state. Pregame is never broadcast, so its canvas shows only
// when the builder leaves it on; its tap-to-play control starts the level.
#include "core/ui/RootUIBase.h"

namespace Quillmark {

class PregameUI : public RootUIBase {
 public:
  PregameUI() { gameState = GameState::Pregame; }
  // Raises OnGameStarted.
  void TapToPlaySkip();
};

}  // namespace Quillmark
