/*
 * Turns one field of a data file into a vector, a colour or a level rule, with the caller's
 * fallback standing in for what can't be read.
 */
#include "desk/DataReaders.h"

#include "engine/ui/RichText.h"

namespace Quillmark::Desk {

// A list of the wrong length falls back whole, while in a list of three each component falls back
// separately.
glm::vec3 ReadVec3(engine::DataFile& file, std::string_view field, glm::vec3 fallback) {
  const std::vector<std::string> items = file.Array(field);
  if (items.size() != 3) {
    const nlohmann::json* v = file.Find(field);
    // A missing or non-array field also gives an empty list, so stopping here avoids a second,
    // misleading "got 0 numbers" line.
    if (!v || !v->is_array()) return fallback;  // Array has said what is wrong
    file.AddError(field, "expected [x, y, z], got " + std::to_string(items.size()) + " numbers");
    return fallback;
  }
  return {file.Float(items[0], fallback.x), file.Float(items[1], fallback.y), file.Float(items[2], fallback.z)};
}

glm::vec4 ReadColor(engine::DataFile& file, std::string_view field, glm::vec4 fallback) {
  const std::string text = file.String(field, "");
  if (text.empty()) return fallback;
  glm::vec4 c;
  if (!engine::RichText::ParseColor(text, c)) {
    file.AddError(field, "expected a colour such as \"#FF8800\", got \"" + text + "\"");
    return fallback;
  }
  return c;
}

// The two members fall back independently, so a file may give only one of them.
LevelRule ReadLevelRule(engine::DataFile& file, std::string_view field, LevelRule fallback) {
  return {file.Number(At(field, "first"), fallback.first), file.Number(At(field, "perLevel"), fallback.perLevel)};
}

}  // namespace Quillmark::Desk
