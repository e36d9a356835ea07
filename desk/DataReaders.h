#pragma once
// Small readers the desk's data assets share on top of engine::DataFile: vectors written as
// [x, y, z], colours written as "#RRGGBB" (or a colour name), and a value that grows with the
// level written as {"first": a, "perLevel": b}. Like DataFile's own getters they never throw:
// a problem becomes one line in the file's errors and the fallback is returned.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/DataAsset.h"

namespace Quillmark::Desk {

glm::vec3 ReadVec3(engine::DataFile& file, std::string_view field, glm::vec3 fallback = glm::vec3(0.0f));
glm::vec4 ReadColor(engine::DataFile& file, std::string_view field, glm::vec4 fallback = glm::vec4(1.0f));

// first + perLevel x (level - 1).
struct LevelRule {
  double first = 0.0;
  double perLevel = 0.0;
  double At(int level) const { return first + perLevel * (level - 1); }
};
LevelRule ReadLevelRule(engine::DataFile& file, std::string_view field, LevelRule fallback = {});

// `field` + "/" + `key`: the members of an object by name.
inline std::string At(std::string_view field, std::string_view key) { return engine::DataFile::Join(field, key); }

}  // namespace Quillmark::Desk
