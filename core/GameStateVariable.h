#pragma once
// The shared game-state asset: the state GameManager broadcast last. One asset for the process,
// enabled (set to Pregame) when first used; it outlives every scene. GameManager writes it on
// every broadcast; the developer panel and script probes read it.
#include "core/GameState.h"

namespace Quillmark::Core {

class GameStateVariable {
 public:
  // The game's one state asset.
  static GameStateVariable& Shared();

  GameState state = GameState::Pregame;

  // The asset being enabled (loaded): back to Pregame. Tests call it to start from a fresh asset.
  void OnEnable() { state = GameState::Pregame; }
  void ChangeStateTo(GameState stateVal) { state = stateVal; }
};

}  // namespace Quillmark::Core
