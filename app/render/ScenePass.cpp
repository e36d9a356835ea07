/*
 * Draws a world seen through a camera, or a single icon model, into whichever framebuffer is
 * bound. Draw paints the sky, walks the world's objects once to sort them into opaque calls,
 * blended calls and particle systems, then draws these in that order, so that see-through things
 * are tested against the depth of solid ones. DrawIcon fills the same two call lists from an
 * icon's parts and shares DrawCalls with the scene. The lists hold raw pointers and are emptied
 * after drawing, so none of them may be kept from one frame to the next.
 */
#include "app/render/ScenePass.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/IconLibrary.h"
#include "engine/render/Looks.h"

namespace app {

namespace {

// The three ids give (-1, -1), (3, -1) and (-1, 3) in clip space; the fragment shader turns vNdc
// back into a view direction.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  // One triangle that covers the screen.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The direction comes from unprojecting the pixel on the near and far planes, so the camera's
// position drops out. In gradient mode a direction with up = 0.5 is 1 - 0.5^2.5 = 0.82 of the way
// to uTop, while up = -0.5 is already 0.98 of the way to uBottom. In face mode (0.8, 0.4, 0.45)
// picks the +x face with v = 0.5, which mixes 0.75 of the top colour. The up and down faces have
// no height of their own, so they blend along z.
const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform mat3 uSkyFromWorld;  // undoes the sky's rotation
uniform int uMode;           // 0 gradient, 1 six faces
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform vec4 uFaceTop[6];    // +x, -x, +y, -y, +z, -z
uniform vec4 uFaceBottom[6];
uniform vec4 uTint;
uniform float uExposure;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = uSkyFromWorld * normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  vec4 c;
  if (uMode == 1) {
    // The cube face the direction points at, and how high up that face it lands (0 bottom edge).
    vec3 a = abs(dir);
    int face;
    float v;
    if (a.x >= a.y && a.x >= a.z) {
      face = dir.x > 0.0 ? 0 : 1;
      v = dir.y / a.x;
    } else if (a.y >= a.z) {
      face = dir.y > 0.0 ? 2 : 3;
      v = dir.z / a.y;
    } else {
      face = dir.z > 0.0 ? 4 : 5;
      v = dir.y / a.z;
    }
    c = mix(uFaceBottom[face], uFaceTop[face], clamp(v * 0.5 + 0.5, 0.0, 1.0));
  } else {
    float up = dir.y;
    if (up >= 0.0) {
      // A soft climb from the horizon band to the zenith colour.
      c = mix(uHorizon, uTop, 1.0 - pow(1.0 - up, 2.5));
    } else {
      // Below the horizon the band fades quickly into the ground-haze colour.
      c = mix(uHorizon, uBottom, 1.0 - pow(1.0 + up, 6.0));
    }
  }
  c *= uTint;
  fragColor = vec4(c.rgb * uExposure, c.a);
}
)";

// vLocalY is passed on before the model matrix, so the fill level follows the mesh's own up axis
// and tilts with the object.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPos;
out vec3 vNormal;
out float vLocalY;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vLocalY = aPosition.y;
  gl_Position = uViewProjection * world;
}
)";

// The wrap gives full light at a dot product of 1, about 0.17 at 0 and none from -0.2 down.
// Ambient runs from 0.7 of uAmbient on faces pointing down to all of it on faces pointing up. The
// rim adds up to 0.3 at the silhouette, in a colour halfway between the surface and white. The
// normal is turned toward the camera before any of this, so both sides of a face are lit alike.
const char* kMeshFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in float vLocalY;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDir;     // the way the light travels
uniform vec3 uLightColor;
uniform float uLightIntensity;
uniform float uAmbient;
uniform vec3 uCameraPos;
uniform float uFillCut;     // local height above which the mesh is not drawn
out vec4 fragColor;
void main() {
  if (vLocalY > uFillCut) discard;
  vec3 n = normalize(vNormal);
  vec3 toCamera = normalize(uCameraPos - vWorldPos);
  // Faces seen from behind (the inside of a partly filled mesh) light as if they faced us.
  if (dot(n, toCamera) < 0.0) n = -n;
  // Slightly wrapped lambert: the side turned away from the light keeps some shape.
  float diffuse = max((dot(n, -uLightDir) + 0.2) / 1.2, 0.0) * uLightIntensity;
  // Ambient is a little stronger from above so undersides do not go flat.
  float ambient = uAmbient * (0.85 + 0.15 * n.y);
  vec3 lit = uColor.rgb * (ambient + diffuse * uLightColor);
  float rim = pow(1.0 - max(dot(n, toCamera), 0.0), 3.0) * 0.3;
  vec3 c = lit + rim * mix(uColor.rgb, vec3(1.0), 0.5) + uEmission;
  fragColor = vec4(min(c, vec3(1.0)), uColor.a);
}
)";

// Particles are expanded into camera-facing quads on the CPU: a few hundred a frame at most, and
// it keeps the shader free of per-instance attributes.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A soft round spot: solid in the middle, fading out over the outer half.
const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  if (r > 1.0) discard;
  float a = vColor.a * (1.0 - smoothstep(0.5, 1.0, r));
  fragColor = vec4(vColor.rgb, a);
}
)";

// The first enabled component of a kind; FindObjectOfType alone would stop at a disabled one.
template <class T>
const T* FirstEnabled(engine::World& world) {
  for (const T* t : world.FindObjectsOfType<T>())
    if (t->enabled()) return t;
  return nullptr;
}

bool InMask(uint32_t mask, int layer) {
  if (layer < 0 || layer > 31) return true;
  return (mask >> layer) & 1u;
}

}  // namespace

ScenePass::~ScenePass() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
  if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
}

bool ScenePass::Init(std::string& error) {
  if (!skyProgram_.Build("sky", kSkyVertex, kSkyFragment, error)) return false;
  if (!meshProgram_.Build("mesh", kMeshVertex, kMeshFragment, error)) return false;
  if (!particleProgram_.Build("particles", kParticleVertex, kParticleFragment, error)) return false;
  // A core profile refuses to draw without a vertex array, even when the shader reads no
  // attributes, so the sky binds this empty one.
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVbo_);
  // Each attribute remembers the buffer bound when it is set up, so the layout is described once
  // here and DrawParticles only has to refill particleVbo_.
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  auto attrib = [](GLuint index, GLint count, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attrib(0, 3, offsetof(ParticleVertex, position));
  attrib(1, 2, offsetof(ParticleVertex, corner));
  attrib(2, 4, offsetof(ParticleVertex, color));
  glBindVertexArray(0);
  return true;
}

// Has to run before the meshes: it neither tests nor writes depth, so everything drawn later
// simply covers it. Depth writes stay off until DrawCalls turns them on again. Without an enabled
// Sky the cleared background remains.
void ScenePass::DrawSky(engine::World& world, const glm::mat4& viewProjection) {
  const engine::Sky* sky = FirstEnabled<engine::Sky>(world);
  if (!sky) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  skyProgram_.Use();
  skyProgram_.Set("uInverseViewProjection", glm::inverse(viewProjection));
  // The sky's orientation turns sky space into world space; the shader needs the way back for its
  // world direction, hence the inverse.
  skyProgram_.Set("uSkyFromWorld", glm::mat3_cast(glm::inverse(sky->Orientation())));
  skyProgram_.Set("uMode", sky->mode == engine::SkyMode::Faces ? 1 : 0);
  static const char* const kFaceTop[6] = {"uFaceTop[0]", "uFaceTop[1]", "uFaceTop[2]",
                                          "uFaceTop[3]", "uFaceTop[4]", "uFaceTop[5]"};
  static const char* const kFaceBottom[6] = {"uFaceBottom[0]", "uFaceBottom[1]", "uFaceBottom[2]",
                                             "uFaceBottom[3]", "uFaceBottom[4]", "uFaceBottom[5]"};
  for (size_t i = 0; i < 6; ++i) {
    skyProgram_.Set(kFaceTop[i], sky->faces[i].top);
    skyProgram_.Set(kFaceBottom[i], sky->faces[i].bottom);
  }
  skyProgram_.Set("uTop", sky->top);
  skyProgram_.Set("uHorizon", sky->horizon);
  skyProgram_.Set("uBottom", sky->bottom);
  skyProgram_.Set("uTint", sky->tint);
  skyProgram_.Set("uExposure", std::max(0.0f, sky->exposure));
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

// Fills in the call's start and count for one slot, and returns false when there is nothing to
// draw. The range is measured in indices, or in vertices for a mesh without indices. With 36
// indices, start 24 and count 12 just fit, while start 30 and count 12 reach 42 and are refused.
// An empty range is skipped without a log line.
bool ScenePass::RangeOf(const engine::Mesh& mesh, const GpuMesh& gpu, int slot, DrawCall& call) {
  const engine::SubMesh sub = mesh.SubMeshAt(slot);
  const auto total = static_cast<uint64_t>(gpu.indexCount > 0 ? gpu.indexCount : gpu.vertexCount);
  // Added in 64 bits, so a start near the 32-bit limit cannot wrap round and pass the test.
  if (static_cast<uint64_t>(sub.indexStart) + sub.indexCount > total) {
    // insert reports true only when the mesh was not yet in the set, which keeps a bad mesh from
    // logging on every frame.
    if (badRanges_.insert(&mesh).second)
      engine::Log().error("submesh {} runs past the mesh's {} indices: not drawn", slot, total);
    return false;
  }
  call.start = sub.indexStart;
  call.count = sub.indexCount;
  return call.count > 0;
}

void ScenePass::DrawMeshes(engine::World& world, const glm::mat4& viewProjection, const glm::vec3& cameraPos) {
  // Farthest first, because blending is only right over what already lies behind. The slots of one
  // renderer share a distance, and the stable sort keeps them in slot order.
  std::stable_sort(blended_.begin(), blended_.end(),
                   [](const DrawCall& a, const DrawCall& b) { return a.distance > b.distance; });

  glm::vec3 lightDir = glm::normalize(glm::vec3(0.45f, -0.75f, 0.5f));  // from the upper left, in front
  glm::vec3 lightColor(1.0f);
  float intensity = 1.0f, ambient = 0.35f;
  // An enabled Light replaces the default values above; without one the scene is still lit.
  if (const engine::Light* light = FirstEnabled<engine::Light>(world)) {
    lightDir = glm::normalize(light->transform().forward());
    lightColor = light->color;
    intensity = light->intensity;
    ambient = std::clamp(light->ambient, 0.0f, 1.0f);
  }
  DrawCalls(viewProjection, cameraPos, {lightDir, lightColor, intensity, ambient});
}

// Draws and then empties opaque_ and blended_. The caller must have sorted blended_ from far to
// near and must keep the meshes alive until this returns.
void ScenePass::DrawCalls(const glm::mat4& viewProjection, const glm::vec3& cameraPos, const Lighting& light) {
  meshProgram_.Use();
  meshProgram_.Set("uViewProjection", viewProjection);
  meshProgram_.Set("uLightDir", light.direction);
  meshProgram_.Set("uLightColor", light.color);
  meshProgram_.Set("uLightIntensity", light.intensity);
  meshProgram_.Set("uAmbient", light.ambient);
  meshProgram_.Set("uCameraPos", cameraPos);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Culling stays off: filled meshes show their inside, and flat cards are seen from both sides.
  glDisable(GL_CULL_FACE);

  auto drawList = [&](const std::vector<DrawCall>& calls) {
    for (const DrawCall& d : calls) {
      const engine::Mesh& mesh = *d.mesh;
      const float fill = std::min(d.fill, 1.0f);
      // Fill is a share of the mesh's local height: with bounds from -1 to 3 and fill 0.25 the cut
      // lies at 0. A full mesh gets a height out of reach, so rounding at its top edge cannot
      // discard anything.
      const float cut = fill >= 1.0f ? 1e30f : mesh.boundsMin.y + fill * (mesh.boundsMax.y - mesh.boundsMin.y);
      meshProgram_.Set("uModel", d.model);
      // The inverse transpose keeps normals at right angles to the surface when the model is
      // scaled unevenly; the fragment shader brings them back to unit length.
      meshProgram_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(d.model))));
      meshProgram_.Set("uColor", d.color);
      meshProgram_.Set("uEmission", d.emission);
      meshProgram_.Set("uFillCut", cut);
      glBindVertexArray(d.gpu->vao);
      // glDrawElements takes its start as a byte offset into the index buffer, so start 6 becomes
      // 24, whereas glDrawArrays takes a vertex number.
      if (d.gpu->indexCount > 0)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(d.start) * sizeof(uint32_t)));
      else
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.start), static_cast<GLsizei>(d.count));
    }
  };
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  drawList(opaque_);
  if (!blended_.empty()) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that a transparent target ends up with true coverage: 0.5 drawn
    // over 0 stays 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against the opaque ones but do not write depth, so they
    // cannot hide each other.
    glDepthMask(GL_FALSE);
    drawList(blended_);
    glDepthMask(GL_TRUE);
  }
  glBindVertexArray(0);
  opaque_.clear();
  blended_.clear();
}

// Fits the icon's parts into a square view and draws them into the bound framebuffer, whose
// viewport and clear are the caller's job. It needs no World or Camera. Returns false, with both
// lists empty, when no part has anything to draw.
bool ScenePass::DrawIcon(const engine::IconSource& icon, bool flipY) {
  // Turned about its own up first, then tilted toward the viewer, so an upright model stays upright.
  const glm::vec3 r = glm::radians(icon.viewEuler);
  // The rightmost factor acts first: the roll about z, then the turn about y, then the tilt about
  // x.
  const glm::mat4 turn =
      glm::mat4_cast(glm::angleAxis(r.x, glm::vec3(1, 0, 0)) * glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
                     glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
  engine::Bounds box;
  bool any = false;
  opaque_.clear();
  blended_.clear();
  for (const engine::IconPart& part : icon.parts) {
    if (!part.mesh) continue;
    const GpuMesh* gpu = meshes_.Get(part.mesh);
    if (!gpu) continue;
    const glm::mat4 model = turn * part.transform;
    const engine::Bounds b = engine::Bounds{part.mesh->boundsMin, part.mesh->boundsMax}.Transformed(model);
    // The first part's box replaces the default one, so only real parts decide the framing.
    if (!any) box = b;
    box.Encapsulate(b.min);
    box.Encapsulate(b.max);
    any = true;
    for (int slot = 0; slot < part.mesh->subMeshCount(); ++slot) {
      // Slots beyond the end of slotColors fall back to the part's single colour.
      const glm::vec4 color =
          slot < static_cast<int>(part.slotColors.size()) ? part.slotColors[static_cast<size_t>(slot)] : part.color;
      // Distance is filled in further down, once all parts are known, and start and count come
      // from RangeOf. Fill 1 means no cut.
      DrawCall call{part.mesh.get(), gpu, model, 0.0f, color, part.emission, 1.0f, 0, 0};
      if (!RangeOf(*part.mesh, *gpu, slot, call)) continue;
      (color.a < 0.999f ? blended_ : opaque_).push_back(call);
    }
  }
  // Parts may have loaded and still leave both lists empty, when none of their slots has a usable
  // range.
  if (!any || (opaque_.empty() && blended_.empty())) {
    opaque_.clear();
    blended_.clear();
    return false;
  }
  // An orthographic view straight along +z, square around the model with the padding left over.
  const glm::vec3 c = box.center(), h = glm::max(box.extents(), glm::vec3(1e-4f));
  // With h.x = 1, h.y = 2 and padding 0.1, fill is 0.8 and s is 2.5, so the model reaches 80% of
  // the way to the edge. The lower limit keeps a padding of 0.5 or more from dividing by zero or
  // turning the view over.
  const float fill = std::clamp(1.0f - 2.0f * icon.padding, 0.05f, 1.0f);
  const float s = std::max(h.x, h.y) / fill;
  // Swapping bottom and top puts the model's top in the target's first row, which is what
  // IconCache asks for. The swap also reverses the winding, which does no harm because DrawCalls
  // turns culling off. The extra unit of depth on each side keeps the nearest and farthest faces
  // from being clipped.
  const glm::mat4 projection = flipY ? glm::orthoLH_NO(-s, s, s, -s, -h.z - 1.0f, h.z + 1.0f)
                                     : glm::orthoLH_NO(-s, s, -s, s, -h.z - 1.0f, h.z + 1.0f);
  const glm::mat4 viewProjection = projection * glm::translate(glm::mat4(1.0f), -c);
  for (DrawCall& d : blended_) {
    const glm::vec3 centre = (d.mesh->boundsMin + d.mesh->boundsMax) * 0.5f;
    // The view looks along +z, so z alone gives the order; shifting by the box's centre would move
    // all values equally.
    d.distance = (d.model * glm::vec4(centre, 1.0f)).z;
  }
  std::stable_sort(blended_.begin(), blended_.end(),
                   [](const DrawCall& a, const DrawCall& b) { return a.distance > b.distance; });
  // The same light DrawMeshes falls back on, so an icon looks the same whatever the world's Light
  // is doing.
  const Lighting light{glm::normalize(glm::vec3(0.45f, -0.75f, 0.5f)), glm::vec3(1.0f), 1.0f, 0.35f};
  // The position only serves shading, for the rim and for turning normals toward the viewer; the
  // orthographic projection does not use it.
  DrawCalls(viewProjection, c - glm::vec3(0.0f, 0.0f, h.z + 10.0f), light);
  return true;
}

// Draws into the bound framebuffer and viewport, which the caller has cleared. Without drawSky the
// cleared background shows through.
void ScenePass::Draw(engine::World& world, const engine::Camera& camera, float aspect, bool drawSky) {
  const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  if (drawSky) DrawSky(world, viewProjection);

  const glm::vec3 cameraPos = camera.transform().position();
  const glm::vec3 cameraForward = camera.transform().forward();
  opaque_.clear();
  blended_.clear();
  particleSystems_.clear();
  for (const auto& go : world.objects()) {
    if (!go->activeInHierarchy()) continue;
    for (const auto& c : go->components()) {
      if (const auto* ps = dynamic_cast<const engine::ParticleSystem*>(c.get())) {
        if (ps->enabled() && ps->visible && ps->particleCount() > 0 && InMask(camera.cullingMask, go->layer))
          particleSystems_.push_back(ps);
        continue;
      }
      const auto* r = dynamic_cast<const engine::MeshRenderer*>(c.get());
      if (!r || !r->enabled() || !r->visible || !r->mesh) continue;
      // A mesh needs both its object's layer and the renderer's own layer in the camera's mask.
      if (!InMask(camera.cullingMask, go->layer) || !InMask(camera.cullingMask, r->layer)) continue;
      if (r->fill <= 0.0f) continue;
      const GpuMesh* gpu = meshes_.Get(r->mesh);
      if (!gpu) continue;
      const glm::mat4 model = go->transform().localToWorldMatrix();
      const glm::vec3 centre = glm::vec3(model * glm::vec4((r->mesh->boundsMin + r->mesh->boundsMax) * 0.5f, 1.0f));
      // Depth along the view direction rather than straight-line distance, so objects side by side
      // on a plane facing the camera count as equally far. It is taken at the centre of the
      // bounds.
      const float distance = glm::dot(centre - cameraPos, cameraForward);
      const int slots = r->slotCount();
      for (int slot = 0; slot < slots; ++slot) {
        DrawCall call{r->mesh.get(), gpu, model, distance, r->color(slot), r->emission(slot), r->fill, 0, 0};
        // The call keeps the model matrix and colours by value but only points at the mesh and its
        // buffers. Alpha below 0.999 sends it to the sorted list, anything else to the opaque one.
        if (!RangeOf(*r->mesh, *gpu, slot, call)) continue;
        (call.color.a < 0.999f ? blended_ : opaque_).push_back(call);
      }
    }
  }
  // Safe for the calls just gathered, since their meshes are still held by the renderers; only
  // entries of freed meshes go.
  meshes_.Sweep();
  DrawMeshes(world, viewProjection, cameraPos);
  DrawParticles(camera, viewProjection);
}

// Builds two triangles per particle and issues one draw for each system. Runs after the meshes, so
// solid surfaces in front hide the spots through the depth test.
void ScenePass::DrawParticles(const engine::Camera& camera, const glm::mat4& viewProjection) {
  if (particleSystems_.empty()) return;
  const glm::vec3 right = camera.transform().right();
  const glm::vec3 up = camera.transform().up();
  particleProgram_.Use();
  particleProgram_.Set("uViewProjection", viewProjection);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);  // see-through spots never hide what is behind them
  glEnable(GL_BLEND);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  // Each corner serves twice: it places the vertex along the camera's right and up axes, and it
  // goes to the shader, where its length is the distance from the middle of the spot. A particle
  // of size 2 reaches 1 unit each way, and the parts of the quad past radius 1 are discarded.
  static const glm::vec2 kCorners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (const engine::ParticleSystem* ps : particleSystems_) {
    particleVertices_.clear();
    const glm::mat4 toWorld = ps->SimulationToWorld();
    for (const engine::Particle& p : ps->particles()) {
      if (p.color.a <= 0.0f || p.size <= 0.0f) continue;
      const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
      const float half = p.size * 0.5f;
      for (const glm::vec2& k : kCorners)
        particleVertices_.push_back({centre + (right * k.x + up * k.y) * half, k, p.color});
    }
    if (particleVertices_.empty()) continue;
    // Additive spots add light but leave the target's alpha as it was; the others build up
    // coverage as blended meshes do.
    if (ps->blend == engine::ParticleBlend::Additive)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Gives the buffer fresh storage for each system, so the data of the draw before it is not
    // overwritten while the GPU may still be reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(ParticleVertex)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size()));
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // Depth writes must be on again before the next depth clear, which obeys the mask.
  glDepthMask(GL_TRUE);
  particleSystems_.clear();
}

}  // namespace app
