#pragma once
// Textures of icons rendered from meshes (engine::IconLibrary), one per icon id, drawn the first
// frame an image shows the id and again only when the id is registered anew. Rendered at twice
// the size and filtered down, so edges are smooth. At most kMaxIcons are kept; the least recently
// shown go first. Owned by GLRenderer for the life of the GL context.
#include <cstdint>
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

namespace engine {
class IconLibrary;
}

namespace app {

class ScenePass;

class IconCache {
 public:
  static constexpr size_t kMaxIcons = 256;  // 16 MB at the default 128 px

  explicit IconCache(ScenePass& scene) : scene_(scene) {}
  ~IconCache();
  IconCache(const IconCache&) = delete;
  IconCache& operator=(const IconCache&) = delete;

  // Call once a frame before the icons are drawn.
  void BeginFrame() { ++frame_; }
  // The texture for an id, rendered now if needed; 0 when the id is unknown or draws nothing.
  // Changes GL state (framebuffer, viewport, programs): call it outside a UI pass.
  GLuint Prepare(const engine::IconLibrary& library, const std::string& id);
  // The texture Prepare gave this frame, or 0.
  GLuint Texture(const std::string& id) const;
  size_t size() const { return entries_.size(); }
  void Clear();

 private:
  struct Entry {
    GLuint texture = 0;
    uint64_t serial = 0;
    uint64_t lastUsed = 0;
  };
  GLuint Render(const engine::IconLibrary& library, const std::string& id, GLuint reuse);
  void Evict();

  ScenePass& scene_;
  std::unordered_map<std::string, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace app
