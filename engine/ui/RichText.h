#pragma once
// Turns a label's marked-up text into styled runs. Tags: <size=40> (points), <size=150%> (of the
// enclosing size), <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> (red, green, blue, white,
// black, yellow, orange, purple, grey), <b>, their closing tags, and <sprite name="x"> or
// <sprite=x> for an inline sprite. Text typed by designers and translators must never break a
// label, so an unknown or malformed tag shows as literal text, an unclosed tag runs to the end
// and a closing tag with nothing open is dropped.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UIDrawList.h"

namespace engine {

class RichText {
 public:
  // Sizes in the result are in the same unit as baseSize. Adjacent text of the same style is one
  // run; an inline sprite is a run of its own with empty text.
  static std::vector<TextRun> Parse(std::string_view text, float baseSize, glm::vec4 baseColor, bool baseBold);
  // A colour value as written in a tag ("#RRGGBB", "#RRGGBBAA" or a name); false when malformed.
  static bool ParseColor(std::string_view value, glm::vec4& out);
};

}  // namespace engine
