#pragma once
// Draws UIText blocks: lays them out with TextLayout and turns each piece into a white glyph
// texture (tinted when drawn), plus an outline texture when the label has one. Textures are kept
// in an LRU cache keyed by text, size, weight and outline. Owned by GLRenderer; GL context bound.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

#include "app/render/FontCache.h"
#include "app/render/TextLayout.h"

namespace app {

class UIPass;

class TextRenderer {
 public:
  explicit TextRenderer(FontFiles files = {});
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  void Draw(const engine::UIText& text, UIPass& pass);
  glm::vec2 Measure(const std::vector<engine::TextRun>& runs, float maxWidth) const {
    return layout_.Measure(runs, maxWidth);
  }
  const TextLayout& layout() const { return layout_; }
  // Between frames: evicts textures and fonts beyond their bounds.
  void Trim();
  size_t cachedTextures() const { return textures_.size(); }

 private:
  struct Texture {
    GLuint id = 0;
    glm::ivec2 size{0};
  };
  struct CacheEntry {
    Texture texture;
    std::list<std::string>::iterator order;
  };
  // nullptr when the text cannot be rasterised (no font, nothing visible).
  const Texture* Glyphs(const std::string& text, int sizePx, bool bold, int outlinePx);

  FontCache fonts_;
  TextLayout layout_;
  std::unordered_map<std::string, CacheEntry> textures_;
  std::list<std::string> order_;  // most recently used first
  size_t bytes_ = 0;
};

}  // namespace app
