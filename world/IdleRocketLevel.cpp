/*
 * Reads the level directly from the store: planet 2 uses key "2Booster".
 */
#include "world/IdleRocketLevel.h"

#include <string>

#include "engine/PrefsStore.h"

namespace Quillmark {

int IdleRocketLevel(int planetIndex) {
  return engine::PrefsStore::Instance().GetInt(std::to_string(planetIndex) + "Booster", 1);
}

}  // namespace Quillmark
