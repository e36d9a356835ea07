#pragma once
// The idle rocket level of a planet, as the idle economy keeps it ("{planet}Booster", 1 until
// the planet's rocket is first upgraded).
namespace Quillmark {

int IdleRocketLevel(int planetIndex);

}  // namespace Quillmark
