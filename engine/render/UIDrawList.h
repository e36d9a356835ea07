#pragma once
// The UI as the renderer receives it: a flat, back-to-front list of quads and text blocks in
// screen pixels (origin top left, y down). The UI core (engine/ui) fills it each frame; the GL
// renderer (app/) draws it. Nothing here knows GL.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct UIQuad {
  glm::vec2 min{0.0f}, max{0.0f};  // pixel rectangle before rotation
  glm::vec4 color{1.0f};
  float rotationDegrees = 0.0f;     // about the rect's centre, counter-clockwise
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;
  int fillOrigin = 0;               // 0: left/bottom/top-start; 1: right/top
  float cornerRadius = 0.0f;        // pixels; rounded rectangle when > 0
  std::string sprite;               // named procedural sprite ("circle", "arrow", ...); empty = plain
  std::string icon;                 // an IconLibrary id drawn in the rect, tinted by color; empty = none
  glm::vec4 clip{0.0f, 0.0f, 1e9f, 1e9f};  // scissor rectangle (min x, min y, max x, max y)
};

// One styled stretch of a label after rich text is resolved.
struct TextRun {
  std::string text;  // UTF-8; "\n" breaks the line
  float sizePx = 32.0f;
  glm::vec4 color{1.0f};
  bool bold = false;
  std::string sprite;  // an inline sprite in place of text when not empty
};

struct UIText {
  std::vector<TextRun> runs;
  glm::vec2 min{0.0f}, max{0.0f};  // the label's rectangle
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlinePx = 0.0f;
  float alpha = 1.0f;  // multiplies every run's colour alpha (canvas groups)
  glm::vec4 clip{0.0f, 0.0f, 1e9f, 1e9f};
};

struct UIDrawItem {
  enum class Kind { Quad, Text } kind = Kind::Quad;
  UIQuad quad;
  UIText text;
};

struct UIDrawList {
  std::vector<UIDrawItem> items;
  void Clear() { items.clear(); }
};

}  // namespace engine
