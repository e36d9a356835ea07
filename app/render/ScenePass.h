#pragma once
// Draws the 3D part of a frame for one camera: the procedural sky behind everything, then every
// visible mesh renderer, opaque first and see-through ones back to front, then the particles as
// camera-facing soft spots (additive or alpha blended, no depth writes). Owned by GLRenderer
// for the life of the GL context.
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "app/render/GLProgram.h"
#include "app/render/MeshCache.h"

namespace engine {
class World;
class Camera;
class ParticleSystem;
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
  void DrawParticles(const engine::Camera& camera, const glm::mat4& viewProjection);

  struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 corner;  // -1..1 across the spot
    glm::vec4 color;
  };

  GLProgram skyProgram_;
  GLProgram meshProgram_;
  GLProgram particleProgram_;
  GLuint emptyVao_ = 0;  // core profile draws need a bound VAO, even with no attributes
  GLuint particleVao_ = 0, particleVbo_ = 0;
  MeshCache meshes_;
  // Scratch, kept between frames so a steady effect allocates nothing.
  std::vector<const engine::ParticleSystem*> particleSystems_;
  std::vector<ParticleVertex> particleVertices_;
};

}  // namespace app
