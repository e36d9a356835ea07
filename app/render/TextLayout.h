#pragma once
// Lays rich-text runs out in a box: words wrap at spaces, "\n" breaks lines, each line is
// aligned, and equal-styled neighbours on a line are merged into one piece so a piece can be
// drawn as one texture. Needs only SDL_ttf (no GL), so layout can be measured anywhere fonts exist.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UIDrawList.h"

namespace app {

class FontCache;

struct TextPiece {
  std::string text;    // empty for an inline sprite
  std::string sprite;  // the sprite's name when this piece is an inline sprite
  int sizePx = 0;
  bool bold = false;
  glm::vec4 color{1.0f};
  glm::vec2 position{0.0f};  // top left of the piece's text box, relative to the block's top left
  glm::vec2 size{0.0f};
};

struct TextBlock {
  std::vector<TextPiece> pieces;
  glm::vec2 size{0.0f};  // widest line x total height
  int lineCount = 0;
};

class TextLayout {
 public:
  explicit TextLayout(FontCache& fonts) : fonts_(fonts) {}

  // boxWidth <= 0 (or wrap false) never wraps; alignment needs a boxWidth > 0.
  TextBlock Layout(const std::vector<engine::TextRun>& runs, float boxWidth, bool wrap,
                   engine::TextAlign align = engine::TextAlign::Left) const;
  glm::vec2 Measure(const std::vector<engine::TextRun>& runs, float maxWidth) const {
    return Layout(runs, maxWidth, maxWidth > 0.0f).size;
  }
  float TextWidth(const std::string& text, int sizePx, bool bold) const;

 private:
  FontCache& fonts_;
};

}  // namespace app
