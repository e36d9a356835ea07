/*
 * Draws a text block by laying it out, fetching a cached glyph texture for each text piece and
 * queueing quads on a UIPass. Glyphs fills the cache on demand and moves used entries to the front
 * of a recency list, while Trim evicts from the back. The map entries and the list nodes refer to
 * each other, so they have to be added and removed together. UIPass queues texture names rather
 * than drawing at once, so Trim must wait until the queued quads have been flushed.
 */
#include "app/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/render/UIPass.h"
#include "engine/Log.h"

namespace app {

namespace {
// A busy screen shows a few hundred distinct strings; counters change every frame, so the bound
// matters more than the hit rate.
constexpr size_t kMaxTextures = 512;
// 64 MiB, counted at four bytes per texel.
constexpr size_t kMaxBytes = 64u << 20;

// Text comes last, after a separator, so digits in it can't be mistaken for the size or outline.
// Bold "Hi" at 24 px with outline 2 becomes "24b2", the separator, then "Hi".
std::string CacheKey(const std::string& text, int sizePx, bool bold, int outlinePx) {
  return std::to_string(sizePx) + (bold ? "b" : "r") + std::to_string(outlinePx) + '\x1f' + text;
}
}  // namespace

TextRenderer::TextRenderer(FontFiles files) : fonts_(std::move(files)), layout_(fonts_) {}

// Needs the GL context to be current. Entries for failed strings hold name 0, which GL ignores.
TextRenderer::~TextRenderer() {
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.texture.id);
}

// The returned pointer refers to a map entry; it survives later insertions but not the eviction of
// that entry by Trim.
const TextRenderer::Texture* TextRenderer::Glyphs(const std::string& text, int sizePx, bool bold, int outlinePx) {
  const std::string key = CacheKey(text, sizePx, bold, outlinePx);
  if (auto it = textures_.find(key); it != textures_.end()) {
    // splice relinks the node without copying it, so the iterator stored in the entry stays valid.
    order_.splice(order_.begin(), order_, it->second.order);
    return it->second.texture.id ? &it->second.texture : nullptr;
  }
  Texture tex;
  if (TTF_Font* font = fonts_.Get(sizePx, bold, outlinePx)) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (rgba) {
      glGenTextures(1, &tex.id);
      glBindTexture(GL_TEXTURE_2D, tex.id);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      // SDL may pad surface rows, so GL is given the real row length in pixels. It is reset to 0
      // afterwards because the setting would otherwise distort other uploads.
      glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
      glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      tex.size = {rgba->w, rgba->h};
      // Trim subtracts the same product, so the two formulas must stay equal. A 100 x 20 texture
      // counts as 8000 bytes.
      bytes_ += static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4u;
    } else {
      engine::Log().warn("cannot rasterise text '{}': {}", text, TTF_GetError());
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(rendered);
  }
  // Failures are cached too, so a bad string is reported once rather than every frame.
  order_.push_front(key);
  auto& entry = textures_[key];
  entry.texture = tex;
  entry.order = order_.begin();
  return tex.id ? &entry.texture : nullptr;
}

// Failed entries own no texture and add no bytes, but they do count towards the entry limit.
void TextRenderer::Trim() {
  while (!order_.empty() && (textures_.size() > kMaxTextures || bytes_ > kMaxBytes)) {
    auto it = textures_.find(order_.back());
    const Texture& t = it->second.texture;
    if (t.id) {
      bytes_ -= static_cast<size_t>(t.size.x) * static_cast<size_t>(t.size.y) * 4u;
      glDeleteTextures(1, &t.id);
    }
    textures_.erase(it);
    order_.pop_back();
  }
  fonts_.Trim();
}

void TextRenderer::Draw(const engine::UIText& text, UIPass& pass) {
  if (text.alpha <= 0.0f || text.runs.empty()) return;
  const glm::vec2 box = text.max - text.min;
  const TextBlock block = layout_.Layout(text.runs, box.x, text.wrap, text.align);
  float top = text.min.y;
  // A box 40 high at y 100 with a 24 high block starts at 108. A block taller than its box sticks
  // out equally above and below.
  if (text.valign == engine::TextVAlign::Middle) top = text.min.y + (box.y - block.size.y) * 0.5f;
  else if (text.valign == engine::TextVAlign::Bottom) top = text.max.y - block.size.y;
  // Whole pixels keep glyph textures sharp (one texel per pixel).
  const glm::vec2 origin(std::round(text.min.x), std::round(top));
  // Any positive outline is at least one pixel: 0.3 rounds to 0 and is raised to 1, while 2.6
  // becomes 3.
  const int outline = text.outlinePx > 0.0f ? std::max(1, static_cast<int>(std::lround(text.outlinePx))) : 0;
  glm::vec4 outlineColor = text.outlineColor;
  outlineColor.a *= text.alpha;

  auto drawPieces = [&](bool outlinePass) {
    for (const TextPiece& p : block.pieces) {
      const glm::vec2 at = origin + p.position;
      glm::vec4 color = p.color;
      color.a *= text.alpha;
      if (!p.sprite.empty()) {
        if (!outlinePass) pass.AddSprite(at, at + p.size, pass.SpriteByName(p.sprite), color, text.clip);
        continue;
      }
      if (outlinePass) {
        // The outlined glyphs are `outline` pixels larger on every side.
        if (const Texture* t = Glyphs(p.text, p.sizePx, p.bold, outline)) {
          const glm::vec2 o = at - glm::vec2(static_cast<float>(outline));
          pass.AddTextured(o, o + glm::vec2(t->size), t->id, outlineColor, text.clip);
        }
      } else if (const Texture* t = Glyphs(p.text, p.sizePx, p.bold, 0)) {
        pass.AddTextured(at, at + glm::vec2(t->size), t->id, color, text.clip);
      }
    }
  };
  // All outlines go down before any fill, so one piece's outline can't cover its neighbour's
  // glyphs.
  if (outline > 0 && outlineColor.a > 0.0f) drawPieces(true);
  drawPieces(false);
}

}  // namespace app
