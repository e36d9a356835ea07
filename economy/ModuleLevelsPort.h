#pragma once
// What the economy's module base level button asks of the merge desk: the desk's top module
// level, the merge cap the player has reached (raised by landing on planets), and the level new
// modules arrive at, which the button raises. The economy owns this small port so it needs
// nothing of the desk; the desk installs its answer at start-up. Process-wide, set once per run.

namespace Quillmark::Economy {

class ModuleLevelsPort {
 public:
  virtual ~ModuleLevelsPort() = default;

  // No module, spawn level or upgrade goes above this level.
  virtual int MaxMergeLevel() const = 0;
  // The highest level a merge may make now.
  virtual int MergeLevel() const = 0;
  // The level new desk modules arrive at; a write also reaches the level's desk, if there is one.
  virtual int ModuleSpawnLevel() const = 0;
  virtual void SetModuleSpawnLevel(int level) = 0;

  // The installed answer, or null before start-up installs one (and after a reset). The port is
  // not owned: it outlives every scene.
  static ModuleLevelsPort* Current();
  static void Install(ModuleLevelsPort* levels);
};

}  // namespace Quillmark::Economy
