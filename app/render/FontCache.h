#pragma once
// Open SDL_ttf fonts by pixel size, weight and outline width. Each combination is its own font
// object so changing outline or size never flushes another one's glyph cache. The renderer owns
// it; fonts handed out stay valid until the next Trim().
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace app {

struct FontFiles {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class FontCache {
 public:
  explicit FontCache(FontFiles files = {});
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // nullptr when the font file cannot be opened (logged once per file).
  TTF_Font* Get(int sizePx, bool bold, int outlinePx = 0);
  // Closes the least recently used fonts beyond the bound; call between frames.
  void Trim();
  size_t size() const { return fonts_.size(); }

  static int PixelSize(float sizePx);

 private:
  using Key = std::tuple<int, bool, int>;
  struct Entry {
    TTF_Font* font = nullptr;
    uint64_t lastUse = 0;
  };
  FontFiles files_;
  bool started_ = false;
  std::map<Key, Entry> fonts_;
  uint64_t useCounter_ = 0;
  bool regularFailed_ = false, boldFailed_ = false;
};

}  // namespace app
