/*
 * Hands out open SDL_ttf fonts and keeps each mix of size, weight and outline open for reuse.
 * Every successful Get stamps its entry from one rising counter, and Trim closes the entries with
 * the oldest stamps.
 */
#include "app/render/FontCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL_ttf.h>

#include "engine/Log.h"

namespace app {

namespace {
// A frame rarely uses more than a handful of sizes; tweened sizes can sweep through many.
constexpr size_t kMaxFonts = 24;
}  // namespace

FontCache::FontCache(FontFiles files) : files_(std::move(files)) {
  if (TTF_Init() == 0) started_ = true;
  else engine::Log().error("cannot start SDL_ttf: {}; text is not drawn", TTF_GetError());
}

// Fonts are closed before TTF_Quit, while the library is still running. TTF_Quit is called only to
// balance an init that succeeded.
FontCache::~FontCache() {
  for (auto& [key, e] : fonts_) TTF_CloseFont(e.font);
  fonts_.clear();
  if (started_) TTF_Quit();
}

int FontCache::PixelSize(float sizePx) {
  // NaN and infinity cannot be rounded to an integer, so they become 1. Otherwise 17.6 gives 18,
  // 0.2 gives 1 and 900 gives 512.
  if (!std::isfinite(sizePx)) return 1;
  return std::clamp(static_cast<int>(std::lround(sizePx)), 1, 512);
}

TTF_Font* FontCache::Get(int sizePx, bool bold, int outlinePx) {
  if (!started_) return nullptr;
  const Key key{sizePx, bold, outlinePx};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) {
    it->second.lastUse = ++useCounter_;
    return it->second.font;
  }
  // The flag belongs to the file, not the size, so after one failure no other size is tried or
  // logged.
  bool& failed = bold ? boldFailed_ : regularFailed_;
  if (failed) return nullptr;
  const std::string& path = bold ? files_.bold : files_.regular;
  // Point size at 72 dpi is pixels per em.
  TTF_Font* font = TTF_OpenFont(path.c_str(), sizePx);
  if (!font) {
    failed = true;
    engine::Log().error("cannot open font {}: {}; its text is not drawn", path, TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outlinePx > 0) TTF_SetFontOutline(font, outlinePx);
  fonts_[key] = {font, ++useCounter_};
  return font;
}

void FontCache::Trim() {
  if (fonts_.size() <= kMaxFonts) return;
  std::vector<std::pair<uint64_t, Key>> byAge;
  for (auto& [key, e] : fonts_) byAge.emplace_back(e.lastUse, key);
  std::sort(byAge.begin(), byAge.end());
  // With 27 fonts open, i runs from 0 to 2 and the three oldest are closed.
  for (size_t i = 0; i + kMaxFonts < byAge.size(); ++i) {
    auto it = fonts_.find(byAge[i].second);
    TTF_CloseFont(it->second.font);
    fonts_.erase(it);
  }
}

}  // namespace app
