#pragma once
// The skill list (assets/skills.json): each skill's name, icon and the planet index whose landing
// unlocks it. Loaded once at start and shared read-only by every scene. The list holds the skills
// in SkillType order (entry p is type p + 1) with rising unlock levels: the landing stores list
// positions as skill types and takes the last entry as the highest unlock, so the loader refuses
// any other order.
#include <memory>
#include <string>
#include <vector>

#include "flight/SkillType.h"

namespace engine {
class DataFile;
}

namespace Quillmark {

struct SkillData {
  std::string skillName;
  std::string skillSprite;  // icon id
  SkillType skillType = SkillType::None;
  int skillUnlockLevel = 0;
};

class SkillDataSO {
 public:
  static constexpr const char* kFileName = "skills.json";

  std::vector<SkillData> skillList;

  // Reads the list and checks its order; problems are lines in `file`.
  static std::shared_ptr<SkillDataSO> Load(engine::DataFile& file);
};

}  // namespace Quillmark
