/*
 * Reads and writes the player's level in the save store. GetLevel asks the store each time, so it
 * is right even before the first SetLevel, while `level` is still 0.
 */
#include "economy/UserLevel.h"

#include "core/EventManager.h"
#include "core/SaveManager.h"

namespace Quillmark::Economy {

int UserLevel::GetLevel() { return Core::SaveManager::GetInt(Core::SaveManager::UserLevel, 0); }

void UserLevel::SetLevel(int value) {
  level = value;
  Core::SaveManager::SetInt(Core::SaveManager::UserLevel, value);
  // Raised after the save, so a listener calling GetLevel gets the new value.
  Core::EventManager::OnUserLevelChanged.Raise(level);
}

}  // namespace Quillmark::Economy
