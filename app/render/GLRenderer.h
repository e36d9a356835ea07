#pragma once
// The game's OpenGL 3.3 renderer: each frame it clears with the main camera's colour, draws the
// sky and every visible mesh renderer and particle through that camera, the post-processing
// volumes' effects over that, then the UI draw list on top (images that name an icon show it,
// rendered once from its meshes). The app
// creates one after the window's GL context is current and destroys it before the context goes.
// It holds no pointer into the World between frames: meshes are cached through weak_ptrs.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/render/FontCache.h"
#include "app/render/Image.h"
#include "engine/render/UIDrawList.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace app {

class ScenePass;
class UIPass;
class TextRenderer;
class IconCache;
class PostPass;

class GLRenderer {
 public:
  explicit GLRenderer(FontFiles fonts = {});
  ~GLRenderer();
  GLRenderer(const GLRenderer&) = delete;
  GLRenderer& operator=(const GLRenderer&) = delete;

  // Compiles the shaders; needs a current GL 3.3 core context. False with error() on failure.
  bool Init();
  const std::string& error() const { return error_; }

  // Draws one frame into the window's back buffer, world.screenSize pixels large.
  void Render(engine::World& world, const engine::UIDrawList* ui);
  // The last Render's pixels, top row first. Call before Swap(): the back buffer is undefined after.
  Image ReadPixels() const;
  bool SaveScreenshotPng(const std::string& path) const;

  // Renders the scene (no sky, no UI) into an offscreen target with a transparent background,
  // for icons. False with a log line on failure.
  bool CaptureTransparent(engine::World& world, int width, int height, const std::string& path);
  // The same frame Render would draw (or a transparent one), offscreen at any size. Empty on failure.
  // With `camera` the scene is seen through that camera instead of the main one; with
  // `background` a transparent frame is cleared to that colour instead of clear black.
  Image RenderToImage(engine::World& world, const engine::UIDrawList* ui, int width, int height, bool transparent,
                      const engine::Camera* camera = nullptr, glm::vec4 background = glm::vec4(0.0f));

  // Size of laid-out runs in pixels; maxWidth <= 0 never wraps.
  glm::vec2 MeasureText(const std::vector<engine::TextRun>& runs, float maxWidth) const;

  size_t cachedMeshCount() const;
  size_t cachedTextCount() const;
  size_t cachedIconCount() const;

 private:
  void DrawFrame(engine::World& world, const engine::UIDrawList* ui, glm::ivec2 size, bool transparent,
                 const engine::Camera* camera = nullptr, glm::vec4 background = glm::vec4(0.0f));

  FontFiles fontFiles_;
  std::unique_ptr<ScenePass> scene_;
  std::unique_ptr<UIPass> ui_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<IconCache> icons_;
  std::unique_ptr<PostPass> post_;
  std::string error_;
  bool ready_ = false;
  glm::ivec2 lastSize_{0};
};

}  // namespace app
