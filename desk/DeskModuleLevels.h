#pragma once
// The desk's answer to the economy's module-levels port: the top module level, the merge cap from
// the level's input manager (or the store between scenes) and the spawn level, whose write goes
// through the level's desk controller (so the desk spawns at it at once) or, without a level, to
// the store. Stateless: one process-wide object, installed at start-up.
#include "economy/ModuleLevelsPort.h"

namespace Quillmark {

class DeskModuleLevels final : public Economy::ModuleLevelsPort {
 public:
  int MaxMergeLevel() const override;
  int MergeLevel() const override;
  int ModuleSpawnLevel() const override;
  void SetModuleSpawnLevel(int level) override;

  // Installs the one object as the economy's port.
  static void InstallEconomyPort();
};

}  // namespace Quillmark
