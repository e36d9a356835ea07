#pragma once
// A block of text with rich-text tags (see RichText), drawn by the renderer with an outline the
// way the game's text looks everywhere. Sizes are points at the 1080x1920 reference; the UI
// scales them with the canvas. Lives on a UI object with a RectTransform. Labels do not take the
// pointer unless raycastTarget is turned on, so text over a button never gets in its way.
#include <string>
#include <vector>

#include "engine/render/UIDrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Label : public Graphic {
 public:
  Label() : Graphic(UiKind::Label) { raycastTarget = false; }

  std::string text;
  float fontSize = 36.0f;
  TextAlign alignment = TextAlign::Center;
  TextVAlign verticalAlignment = TextVAlign::Middle;
  bool bold = false;
  bool richText = true;  // off: tags are shown as typed
  bool wrap = true;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;  // reference units

  // The resolved runs, sizes in reference points. Cached until a field changes.
  const std::vector<TextRun>& Runs() const;
  // The text block for the renderer at a given pixels-per-unit; rectangle, alpha and clip are
  // the caller's.
  UIText MakeText(float pixelsPerUnit) const;

 private:
  struct CacheKey {
    std::string text;
    float fontSize = -1.0f;
    glm::vec4 color{-1.0f};
    bool bold = false;
    bool richText = true;
  };
  mutable CacheKey cachedFor_;
  mutable std::vector<TextRun> cachedRuns_;
};

}  // namespace engine
