#pragma once
// Draws the 3D part of a frame for one camera: the procedural sky behind everything, then every
// visible mesh renderer, opaque first and see-through ones back to front. Owned by GLRenderer
// for the life of the GL context.
#include <string>

#include <epoxy/gl.h>

#include "app/render/GLProgram.h"
#include "app/render/MeshCache.h"

namespace engine {
class World;
class Camera;
}  // namespace engine

namespace app {

class ScenePass {
 public:
  ScenePass() = default;
  ~ScenePass();
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;

  bool Init(std::string& error);
  // Draws into the bound framebuffer, whose viewport is already set; aspect = width / height.
  void Draw(engine::World& world, const engine::Camera& camera, float aspect, bool drawSky);
  MeshCache& meshes() { return meshes_; }

 private:
  void DrawSky(engine::World& world, const glm::mat4& viewProjection);

  GLProgram skyProgram_;
  GLProgram meshProgram_;
  GLuint emptyVao_ = 0;  // core profile draws need a bound VAO, even with no attributes
  MeshCache meshes_;
};

}  // namespace app
