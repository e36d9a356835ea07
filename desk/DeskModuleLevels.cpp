/*
 * Reads the merge level and writes the spawn level through the live scene objects when the manager
 * hub has them, and through the save store when it does not.
 */
#include "desk/DeskModuleLevels.h"

#include "core/Managers.h"
#include "core/SaveManager.h"
#include "desk/DeskController.h"
#include "desk/InputManager.h"

namespace Quillmark {

using Core::SaveManager;

int DeskModuleLevels::MaxMergeLevel() const { return InputManager::maxMergeLevel; }

int DeskModuleLevels::MergeLevel() const {
  auto* m = InstanceManager::Managers::instance();
  if (InputManager* input = m ? m->inputManager.Get() : nullptr) return input->MergeLevel();
  return InputManager::StoredMergeLevel();
}

int DeskModuleLevels::ModuleSpawnLevel() const { return DeskController::ModuleSpawnLevel(); }

void DeskModuleLevels::SetModuleSpawnLevel(int level) {
  auto* m = InstanceManager::Managers::instance();
  if (DeskController* desk = m ? m->deskController.Get() : nullptr)
    desk->SetModuleSpawnLevel(level);
  else
    SaveManager::SetInt(SaveManager::ModuleSpawnLevel, level);
}

void DeskModuleLevels::InstallEconomyPort() {
  // Built on the first call and kept until the program ends, so the pointer handed to the port
  // outlives any scene.
  static DeskModuleLevels levels;
  Economy::ModuleLevelsPort::Install(&levels);
}

}  // namespace Quillmark
