#pragma once
// The full-screen pass after the 3D scene: when the resolved post-processing settings ask for an
// effect it draws (exposure, chromatic aberration), the scene is rendered into an offscreen
// texture and then copied to the frame through the effects shader; the UI goes on top after it.
// Motion blur and lens distortion are carried as data but not drawn (docs/rendering.md). Owned by
// GLRenderer for the life of the GL context.
#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/render/GLProgram.h"
#include "engine/render/PostProcessVolume.h"

namespace app {

class PostPass {
 public:
  PostPass() = default;
  ~PostPass();
  PostPass(const PostPass&) = delete;
  PostPass& operator=(const PostPass&) = delete;

  bool Init(std::string& error);
  // Whether these settings change the picture at all.
  static bool Draws(const engine::PostProcessSettings& s);
  // Binds the offscreen scene target at `size` (viewport set). False (nothing bound) when it
  // cannot be made; the frame is then drawn without effects.
  bool Begin(glm::ivec2 size);
  // Draws the scene texture through the effects into `target`, which is bound afterwards.
  void End(GLuint target, const engine::PostProcessSettings& s);

 private:
  void Release();

  GLProgram program_;
  GLuint vao_ = 0;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace app
