#pragma once
// Draws the 3D part of a frame for one camera: the procedural sky behind everything, then every
// visible mesh renderer, opaque first and see-through ones back to front, then the particles as
// camera-facing soft spots (additive or alpha blended, no depth writes). Owned by GLRenderer
// for the life of the GL context.
#include <string>
#include <unordered_set>
#include <vector>

#include <epoxy/gl.h>

#include "app/render/GLProgram.h"
#include "app/render/MeshCache.h"

namespace engine {
class World;
class Camera;
class ParticleSystem;
struct IconSource;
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
  // Draws an icon's parts into the bound framebuffer (viewport set, cleared by the caller), framed
  // to fill it; `flipY` puts the top row first, as UI textures are read. False when nothing drew.
  bool DrawIcon(const engine::IconSource& icon, bool flipY);

 private:
  // One submesh of one renderer, with its slot's looks resolved.
  struct DrawCall {
    const engine::Mesh* mesh;
    const GpuMesh* gpu;
    glm::mat4 model;
    float distance;  // along the camera's forward, for back-to-front blending
    glm::vec4 color;
    glm::vec3 emission;
    float fill;
    uint32_t start, count;  // the index (or vertex) range
  };
  struct Lighting {
    glm::vec3 direction;  // the way the light travels
    glm::vec3 color;
    float intensity;
    float ambient;
  };

  void DrawSky(engine::World& world, const glm::mat4& viewProjection);
  // False for an empty slot or one whose range runs past the mesh (logged once per mesh).
  bool RangeOf(const engine::Mesh& mesh, const GpuMesh& gpu, int slot, DrawCall& call);
  void DrawMeshes(engine::World& world, const glm::mat4& viewProjection, const glm::vec3& cameraPos);
  // Draws and empties opaque_ then blended_ (sorted by the caller).
  void DrawCalls(const glm::mat4& viewProjection, const glm::vec3& cameraPos, const Lighting& light);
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
  // Scratch, kept between frames so a steady scene allocates nothing.
  std::vector<DrawCall> opaque_, blended_;
  std::vector<const engine::ParticleSystem*> particleSystems_;
  std::vector<ParticleVertex> particleVertices_;
  std::unordered_set<const engine::Mesh*> badRanges_;  // logged once each (addresses only, never read)
};

}  // namespace app
