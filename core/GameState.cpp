/*
 * Maps each state to a string literal, so the returned pointer stays valid throughout and is never
 * freed.
 */
#include "core/GameState.h"

namespace Quillmark {

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::Pregame:
      return "Pregame";
    case GameState::Ingame:
      return "Ingame";
    case GameState::Success:
      return "Success";
    case GameState::Fail:
      return "Fail";
  }
  return "Unknown";
}

}  // namespace Quillmark
