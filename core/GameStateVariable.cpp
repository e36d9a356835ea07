#include "core/GameStateVariable.h"

namespace Quillmark::Core {

GameStateVariable& GameStateVariable::Shared() {
  static GameStateVariable asset;  // starts at Pregame, as an enabled asset does
  return asset;
}

}  // namespace Quillmark::Core
