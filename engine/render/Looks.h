#pragma once
// What the renderer draws, as data: mesh renderers with materials, cameras and the sky. The
// renderer (app/) walks the World for these; nothing here touches GL.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Bounds.h"
#include "engine/Object.h"
#include "engine/render/Mesh.h"

namespace engine {

struct Material {
  std::string name;
  glm::vec4 color{1.0f};
  glm::vec3 emission{0.0f};
  std::map<std::string, float> floats;
  std::map<std::string, glm::vec4> colors;
};

// Draws a mesh with one material per submesh slot. Overrides are this renderer's own (like a
// property block): they win over the shared materials and never change them, so blinking one
// rocket's fuel gauge leaves every other tank that shares its materials as it was. Precedence for
// a slot: its own override, then the renderer-wide override, then the slot's material, then white.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  // The material of every slot without its own entry in sharedMaterials.
  std::shared_ptr<Material> sharedMaterial;
  // Per submesh slot; a missing or null entry falls back to sharedMaterial.
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  // Renderer-wide overrides (the tweens' colour and fade write these).
  std::optional<glm::vec4> colorOverride;
  std::optional<glm::vec3> emissionOverride;
  float fill = 1.0f;  // blend-shape-like fill in [0, 1]: the mesh is drawn up to this height
  int layer = 0;
  bool visible = true;

  // Slots are the mesh's submeshes (one when there is no mesh).
  int slotCount() const { return mesh ? mesh->subMeshCount() : 1; }
  const Material* MaterialAt(int slot) const;

  glm::vec4 color() const { return color(0); }
  glm::vec3 emission() const { return emission(0); }
  glm::vec4 color(int slot) const;
  glm::vec3 emission(int slot) const;

  // Per-slot overrides; negative slots are ignored.
  void SetSlotColor(int slot, const glm::vec4& c);
  void SetSlotEmission(int slot, const glm::vec3& e);
  void ClearSlotColor(int slot);
  void ClearSlotEmission(int slot);
  void ClearSlotOverrides();  // every slot's; the renderer-wide ones stay
  bool HasSlotColor(int slot) const;

  // Where the mesh is in the world: its bounds through the object's matrix (empty at the
  // object's position without a mesh).
  Bounds bounds() const;

 private:
  struct SlotOverride {
    std::optional<glm::vec4> color;
    std::optional<glm::vec3> emission;
  };
  SlotOverride* Slot(int slot);
  const SlotOverride* FindSlot(int slot) const;
  std::vector<SlotOverride> slotOverrides_;
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 5000.0f;
  glm::vec4 clearColor{0.2f, 0.4f, 0.8f, 1.0f};
  int depth = 0;               // higher draws later
  uint32_t cullingMask = ~0u;  // layers drawn

  // The enabled camera of lowest depth (the first created among equals); null when none is.
  static Camera* main(World& w);
  void OnEnable() override;
  void OnDisable() override;
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  // Screen pixels (world.screenSize), origin bottom left; viewport points run 0..1 over the
  // screen from the bottom left. In both, z is the distance in front of the camera along its
  // forward.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // WorldToScreenPoint for several points seen at one moment (a world canvas's corners): the
  // camera's matrices and pose are worked out once. Valid until the camera or screen changes.
  struct ScreenProjection {
    glm::mat4 viewProjection{1.0f};
    glm::ivec2 screen{1};
    glm::vec3 eye{0.0f}, forward{0.0f, 0.0f, 1.0f};
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  };
  ScreenProjection ScreenProjectionNow() const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // The point seen at a viewport (or screen) point, z in front of the camera.
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  struct Ray {
    glm::vec3 origin;     // on the near plane
    glm::vec3 direction;  // unit length, away from the camera
  };
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ViewportPointToRay(const glm::vec2& viewport) const;
};

enum class SkyMode {
  Gradient,  // top, horizon and bottom colours by the height of the view direction
  Faces,     // six procedural faces of a cube around the camera
};

// The faces in cube order: +x, -x, +y, -y, +z, -z.
enum class SkyFaceId { Right = 0, Left, Up, Down, Front, Back };

// A face is a vertical gradient from its bottom edge to its top edge (equal colours: flat). On the
// up and down faces "top" is the edge toward +z.
struct SkyFace {
  glm::vec4 top{1.0f};
  glm::vec4 bottom{1.0f};
  static SkyFace Flat(const glm::vec4& c) { return {c, c}; }
  bool operator==(const SkyFace&) const = default;
};

// The sky behind everything, as a skybox material would hold it: a gradient or six faces, turned
// by `rotation` (degrees about x, y, z; z then x then y as for transforms), times `tint`, times
// `exposure`. The planets swap and fade skies by copying one onto another (CopyFrom) and by
// setting its named properties: "_Tint" (colour), "_Exposure", "_RotationX", "_RotationY" (also
// "_Rotation"), "_RotationZ", "_TopColor", "_HorizonColor", "_BottomColor". Other names are kept
// as plain named values, so a clone carries them too. The renderer draws the first enabled one.
class Sky : public Component {
 public:
  SkyMode mode = SkyMode::Gradient;
  glm::vec4 top{0.15f, 0.35f, 0.85f, 1.0f};
  glm::vec4 horizon{0.65f, 0.85f, 1.0f, 1.0f};
  glm::vec4 bottom{0.85f, 0.9f, 1.0f, 1.0f};
  std::array<SkyFace, 6> faces{};
  glm::vec4 tint{1.0f};
  float exposure = 1.0f;
  glm::vec3 rotation{0.0f};
  std::map<std::string, float> floats;  // named values beyond the ones above
  std::map<std::string, glm::vec4> colors;

  SkyFace& face(SkyFaceId id) { return faces[static_cast<size_t>(id)]; }
  const SkyFace& face(SkyFaceId id) const { return faces[static_cast<size_t>(id)]; }

  bool HasFloat(const std::string& name) const;
  bool HasColor(const std::string& name) const;
  float GetFloat(const std::string& name) const;      // 0 when there is no such value
  glm::vec4 GetColor(const std::string& name) const;  // clear black when there is none
  void SetFloat(const std::string& name, float value);
  void SetColor(const std::string& name, const glm::vec4& value);

  // Every look property of `other` (not the component's enabled state).
  void CopyFrom(const Sky& other);
  // World direction -> sky direction: what the renderer samples.
  glm::quat Orientation() const { return QuatFromEuler(rotation); }
};

// A directional light; the renderer uses the first one it finds.
class Light : public Component {
 public:
  glm::vec3 color{1.0f};
  float intensity = 1.0f;
  float ambient = 0.35f;
};

}  // namespace engine
