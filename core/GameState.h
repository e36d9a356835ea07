#pragma once
// The coarse state of a level, as GameManager broadcasts it with OnGameStateChanged. Pregame is
// only ever held by the state asset before the first level starts; it is never broadcast.
namespace Quillmark {

enum class GameState : int { Pregame = 0, Ingame = 1, Success = 2, Fail = 3 };

// "Pregame", "Ingame", "Success", "Fail"; "Unknown" for anything else.
const char* GameStateName(GameState state);

}  // namespace Quillmark
