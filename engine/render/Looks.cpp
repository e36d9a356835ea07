/*
 * Works out how things look and from where they are seen: the colour and emission of a mesh's
 * slots, the named values of a sky, and the camera's matrices and point conversions. Slot values
 * fall from the slot's override to the renderer-wide one, then to the material, then to a
 * constant. Sky names are tried against the fixed fields before the maps. Enabled cameras list
 * themselves in a system of their world, and main() picks from that list. The camera conversions
 * share the world's screenSize.
 */
#include "engine/render/Looks.h"

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/World.h"

namespace engine {

// ---------------------------------------------------------------- MeshRenderer

const Material* MeshRenderer::MaterialAt(int slot) const {
  // An empty entry falls through to sharedMaterial just as a slot out of range does, so callers
  // must still expect null when that is unset too.
  if (slot >= 0 && slot < static_cast<int>(sharedMaterials.size()))
    if (const Material* m = sharedMaterials[static_cast<size_t>(slot)].get()) return m;
  return sharedMaterial.get();
}

const MeshRenderer::SlotOverride* MeshRenderer::FindSlot(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(slotOverrides_.size())) return nullptr;
  return &slotOverrides_[static_cast<size_t>(slot)];
}

// Grows the list to reach the slot: writing slot 3 into an empty list makes four entries, three of
// them without overrides. Growth can move the entries, so keep no pointer from here or FindSlot
// across a call.
MeshRenderer::SlotOverride* MeshRenderer::Slot(int slot) {
  if (slot < 0) return nullptr;
  if (slot >= static_cast<int>(slotOverrides_.size())) slotOverrides_.resize(static_cast<size_t>(slot) + 1);
  return &slotOverrides_[static_cast<size_t>(slot)];
}

glm::vec4 MeshRenderer::color(int slot) const {
  if (const SlotOverride* o = FindSlot(slot); o && o->color) return *o->color;
  // Asked before the material, so one override recolours each slot that has none of its own.
  if (colorOverride) return *colorOverride;
  const Material* m = MaterialAt(slot);
  return m ? m->color : glm::vec4(1.0f);
}

glm::vec3 MeshRenderer::emission(int slot) const {
  if (const SlotOverride* o = FindSlot(slot); o && o->emission) return *o->emission;
  if (emissionOverride) return *emissionOverride;
  const Material* m = MaterialAt(slot);
  return m ? m->emission : glm::vec3(0.0f);
}

void MeshRenderer::SetSlotColor(int slot, const glm::vec4& c) {
  if (SlotOverride* o = Slot(slot)) o->color = c;
}

void MeshRenderer::SetSlotEmission(int slot, const glm::vec3& e) {
  if (SlotOverride* o = Slot(slot)) o->emission = e;
}

// Does not go through Slot(), so clearing a slot that was never set leaves the list as short as it
// was. The slot's emission override stays.
void MeshRenderer::ClearSlotColor(int slot) {
  if (slot >= 0 && slot < static_cast<int>(slotOverrides_.size()))
    slotOverrides_[static_cast<size_t>(slot)].color.reset();
}

void MeshRenderer::ClearSlotEmission(int slot) {
  if (slot >= 0 && slot < static_cast<int>(slotOverrides_.size()))
    slotOverrides_[static_cast<size_t>(slot)].emission.reset();
}

void MeshRenderer::ClearSlotOverrides() { slotOverrides_.clear(); }

// Tells of the slot's own override only; a colorOverride on the whole renderer does not count.
bool MeshRenderer::HasSlotColor(int slot) const {
  const SlotOverride* o = FindSlot(slot);
  return o && o->color;
}

Bounds MeshRenderer::bounds() const {
  const glm::mat4 m = transform().localToWorldMatrix();
  if (!mesh) {
    // Column 3 holds the object's world position, so without a mesh the bounds are a single point
    // there.
    const glm::vec3 p(m[3]);
    return {p, p};
  }
  return Bounds{mesh->boundsMin, mesh->boundsMax}.Transformed(m);
}

// ---------------------------------------------------------------- Sky

namespace {

// The named value's field, const or not as the sky is; null for a name without one.
template <class S>
auto SkyFloat(S& s, const std::string& name) -> decltype(&s.exposure) {
  if (name == "_Exposure") return &s.exposure;
  if (name == "_RotationX") return &s.rotation.x;
  // Both names reach one field, so a value set under either reads back under the other.
  if (name == "_RotationY" || name == "_Rotation") return &s.rotation.y;
  if (name == "_RotationZ") return &s.rotation.z;
  return nullptr;
}

template <class S>
auto SkyColor(S& s, const std::string& name) -> decltype(&s.tint) {
  if (name == "_Tint") return &s.tint;
  if (name == "_TopColor") return &s.top;
  if (name == "_HorizonColor") return &s.horizon;
  if (name == "_BottomColor") return &s.bottom;
  return nullptr;
}

}  // namespace

// The names of fixed fields count as present even when nobody has set them.
bool Sky::HasFloat(const std::string& name) const { return SkyFloat(*this, name) || floats.count(name) > 0; }

bool Sky::HasColor(const std::string& name) const { return SkyColor(*this, name) || colors.count(name) > 0; }

// An unknown name reads as 0; HasFloat tells that apart from a stored 0.
float Sky::GetFloat(const std::string& name) const {
  if (const float* f = SkyFloat(*this, name)) return *f;
  auto it = floats.find(name);
  return it == floats.end() ? 0.0f : it->second;
}

glm::vec4 Sky::GetColor(const std::string& name) const {
  if (const glm::vec4* c = SkyColor(*this, name)) return *c;
  auto it = colors.find(name);
  return it == colors.end() ? glm::vec4(0.0f) : it->second;
}

// A field's name never enters the map, where the getter, asking the fields first, would not see
// it.
void Sky::SetFloat(const std::string& name, float value) {
  if (float* f = SkyFloat(*this, name))
    *f = value;
  else
    floats[name] = value;
}

void Sky::SetColor(const std::string& name, const glm::vec4& value) {
  if (glm::vec4* c = SkyColor(*this, name))
    *c = value;
  else
    colors[name] = value;
}

// Copies field by field, so a field added to the sky must be added here too or it will not carry
// over.
void Sky::CopyFrom(const Sky& o) {
  if (&o == this) return;
  mode = o.mode;
  top = o.top;
  horizon = o.horizon;
  bottom = o.bottom;
  faces = o.faces;
  tint = o.tint;
  exposure = o.exposure;
  rotation = o.rotation;
  floats = o.floats;
  colors = o.colors;
}

// ---------------------------------------------------------------- Camera

namespace {

// The enabled cameras of a world, kept by the cameras themselves as they are enabled and
// disabled. Every world-space canvas asks for the main camera each frame, so the answer must
// come from a handful of cameras, not from a walk over every component of the scene.
struct EnabledCameras final : FrameSystem {
  // Not owned: OnEnable adds a camera and OnDisable takes it out.
  std::vector<Camera*> cameras;
  void RunPhase(World&, FramePhase) override {}
};

EnabledCameras& EnabledCamerasOf(World& w) {
  if (auto* s = w.GetSystem<EnabledCameras>()) return *s;
  return w.AddOwnedSystem<EnabledCameras>({});
}

}  // namespace

void Camera::OnEnable() { EnabledCamerasOf(world()).cameras.push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCamerasOf(world()).cameras, this); }

Camera* Camera::main(World& w) {
  // Looks the system up without adding it, so asking a world that never enabled a camera changes
  // nothing and gives null.
  const auto* enabled = w.GetSystem<EnabledCameras>();
  if (!enabled) return nullptr;
  // The lowest depth; among equals the one created first, whatever order they were enabled in.
  Camera* best = nullptr;
  for (Camera* c : enabled->cameras) {
    if (c->gameObject()->destroyQueued() || !c->isActiveAndEnabled()) continue;
    // Depths 0, -1, -1 with creation indices 1, 7, 4 give the third camera.
    if (!best || c->depth < best->depth ||
        (c->depth == best->depth && c->gameObject()->creationIndex() < best->gameObject()->creationIndex()))
      best = c;
  }
  return best;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  const glm::vec3 eye = t.position();
  // Left-handed: the camera looks along its +z.
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

// The NO form maps depth to -1..1, which ViewportPointToRay counts on for its near and far points.
glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& p) const { return ScreenProjectionNow().WorldToScreenPoint(p); }

// A snapshot: many points can be projected with one matrix, but it does not follow a later camera
// move or screen resize.
Camera::ScreenProjection Camera::ScreenProjectionNow() const {
  ScreenProjection sp;
  sp.screen = world().screenSize;
  const float aspect = static_cast<float>(sp.screen.x) / static_cast<float>(std::max(1, sp.screen.y));
  sp.viewProjection = ProjectionMatrix(aspect) * ViewMatrix();
  sp.eye = transform().position();
  sp.forward = transform().forward();
  return sp;
}

// The returned z is the distance from the eye along forward, negative behind the camera, not a
// depth buffer value.
glm::vec3 Camera::ScreenProjection::WorldToScreenPoint(const glm::vec3& p) const {
  const glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
  // w is 0 for a point level with the eye; the tiny substitute keeps the division finite.
  const float w = clip.w != 0.0f ? clip.w : 1e-6f;
  const glm::vec3 ndc = glm::vec3(clip) / w;
  return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(screen.x), (ndc.y * 0.5f + 0.5f) * static_cast<float>(screen.y),
          glm::dot(p - eye, forward)};
}

Camera::Ray Camera::ScreenPointToRay(const glm::vec2& sp) const {
  const glm::vec3 v = ScreenToViewportPoint(glm::vec3(sp, 0.0f));
  return ViewportPointToRay(glm::vec2(v));
}

// Unprojects the same spot on the near and far planes and joins them. The ray therefore starts on
// the near plane, not at the eye.
Camera::Ray Camera::ViewportPointToRay(const glm::vec2& vp) const {
  const glm::ivec2 s = world().screenSize;
  const float aspect = static_cast<float>(s.x) / static_cast<float>(std::max(1, s.y));
  const glm::mat4 inv = glm::inverse(ProjectionMatrix(aspect) * ViewMatrix());
  const glm::vec2 ndc = vp * 2.0f - 1.0f;
  glm::vec4 a = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 b = inv * glm::vec4(ndc, 1.0f, 1.0f);
  // Both points need their own divide by w before the subtraction gives a true direction.
  a /= a.w;
  b /= b.w;
  return {glm::vec3(a), glm::normalize(glm::vec3(b - a))};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& p) const {
  return ScreenToViewportPoint(WorldToScreenPoint(p));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& sp) const {
  // At least 1 on each axis, so an empty screen does not divide by zero.
  const glm::vec2 s = glm::vec2(glm::max(world().screenSize, glm::ivec2(1)));
  return {sp.x / s.x, sp.y / s.y, sp.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& vp) const {
  const glm::vec2 s = glm::vec2(glm::max(world().screenSize, glm::ivec2(1)));
  return {vp.x * s.x, vp.y * s.y, vp.z};
}

// vp.z is measured along forward, but the ray leans away from it. With z 10 and a ray 60 degrees
// off axis, along is 0.5 and the point lies 20 units from the eye.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& vp) const {
  const Ray ray = ViewportPointToRay(glm::vec2(vp));
  const glm::vec3 eye = transform().position();
  const float along = glm::dot(ray.direction, transform().forward());
  return eye + ray.direction * (along > 1e-6f ? vp.z / along : vp.z);
}

// A z of 0 gives the eye's own position for whatever pixel is asked.
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& sp) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(sp));
}

}  // namespace engine
