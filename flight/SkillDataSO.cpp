/*
 * Turns the skill file into a list in one pass, checking each entry as it is read. A problem is
 * added to the file's error lines and reading goes on, so one load can report several; the list
 * comes back non-null even then, and the caller has to look at those errors.
 */
#include "flight/SkillDataSO.h"

#include <array>
#include <string_view>

#include "engine/DataAsset.h"

namespace Quillmark {

namespace {

// A name's index is its SkillType value, and the text must match the file's letter for letter.
constexpr std::array<std::string_view, 5> kTypeNames = {"None", "HyperJump", "BoxMagnet", "HeatShieldCooler",
                                                        "ExtraFuellSkill"};

}  // namespace

std::shared_ptr<SkillDataSO> SkillDataSO::Load(engine::DataFile& file) {
  auto so = std::make_shared<SkillDataSO>();
  int previousLevel = -1;
  for (const std::string& field : file.Array("/skillList")) {
    SkillData d;
    d.skillName = file.String(field + "/skillName");
    d.skillSprite = file.String(field + "/skillSprite");
    d.skillUnlockLevel = file.Int(field + "/skillUnlockLevel");
    const std::string type = file.String(field + "/skillType");
    bool known = false;
    // Starts at 1, so "None" in the file counts as unknown.
    for (size_t i = 1; i < kTypeNames.size(); ++i)
      if (type == kTypeNames[i]) {
        d.skillType = static_cast<SkillType>(i);
        known = true;
      }
    if (!known && file.Has(field + "/skillType")) file.AddError(field + "/skillType", "unknown skill \"" + type + "\"");

    // Taken before the push: the first entry is position 0 and must be type 1, "HyperJump".
    const int position = static_cast<int>(so->skillList.size());
    // Entry p is the skill of type p + 1: the landing and the skill button read positions as types.
    if (known && static_cast<int>(d.skillType) != position + 1)
      file.AddError(field + "/skillType",
                    "skills must be listed in skill order: expected \"" +
                        std::string(kTypeNames[static_cast<size_t>(position + 1) % kTypeNames.size()]) + "\" here");
    // The landing takes the last entry as the highest unlock level.
    if (d.skillUnlockLevel <= previousLevel)
      file.AddError(field + "/skillUnlockLevel", "unlock levels must rise: " + std::to_string(d.skillUnlockLevel) +
                                                     " is not above " + std::to_string(previousLevel));
    if (d.skillUnlockLevel < 1) file.AddError(field + "/skillUnlockLevel", "must be a planet after home (1 or more)");
    previousLevel = d.skillUnlockLevel;
    so->skillList.push_back(std::move(d));
  }
  // A file that did not load gives an empty list, so the count is not reported on top of that.
  if (file.loaded() && so->skillList.size() != kTypeNames.size() - 1)
    file.AddError("/skillList", "expected " + std::to_string(kTypeNames.size() - 1) + " skills, got " +
                                    std::to_string(so->skillList.size()));
  return so;
}

}  // namespace Quillmark
