#pragma once
// The player's level: one more for every planet reached, shown as level + 1 by the labels. Kept
// in the store under "UserLevel" (default 0); `level` remembers the last value set this run.
// Static, for the process.
#include <cstdint>

namespace Quillmark::Economy {

class UserLevel {
 public:
  UserLevel() = delete;

  static inline int level = 0;
  static inline int64_t experience = 0;  // kept for the save's shape; nothing uses it

  static int GetLevel();
  // Stores the level and raises OnUserLevelChanged with it.
  static void SetLevel(int value);
};

}  // namespace Quillmark::Economy
