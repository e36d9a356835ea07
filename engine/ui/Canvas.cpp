/*
 * Works out the frame that a UI tree is laid out in, as an origin, a scale and a local rectangle.
 * A screen canvas derives it from the window size, a world canvas from its projected corners, and
 * both are recomputed on each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/render/Looks.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFactor() const {
  const glm::vec2 screen = glm::vec2(world().screenSize);
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return 1.0f;  // a degenerate window or reference: draw 1:1 rather than divide by zero
  return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

UiFrame Canvas::RootFrame() const {
  if (renderMode == CanvasRenderMode::WorldSpace) return WorldFrame();
  const glm::vec2 screen = glm::vec2(world().screenSize);
  const float s = scaleFactor();
  UiFrame f;
  f.scale = glm::vec2(s);
  f.valid = true;
  if (scaleMode == CanvasScaleMode::Fit) {
    f.local = {glm::vec2(0.0f), referenceResolution};
    // Splits the spare space evenly: a 1080x2400 window at scale 1 gives an origin of (0, 240).
    f.origin = (screen - referenceResolution * s) * 0.5f;
  } else {
    // The same window gives a local rectangle of 1080x2400, so children anchored to the top reach
    // the window edge.
    f.local = {glm::vec2(0.0f), screen / s};
    f.origin = glm::vec2(0.0f);
  }
  return f;
}

UiFrame Canvas::WorldFrame() const {
  UiFrame f;
  Camera* cam = Camera::main(world());
  if (!cam || worldSize.x <= 0.0f || worldSize.y <= 0.0f) return f;
  const Camera::ScreenProjection view = cam->ScreenProjectionNow();
  const glm::vec2 half = worldSize * 0.5f;
  const glm::vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const glm::vec2& c : corners) {
    const glm::vec3 p = view.WorldToScreenPoint(transform().TransformPoint(glm::vec3(c, 0.0f)));
    if (p.z <= cam->nearClip) return f;  // partly behind the camera: not drawn, not hit
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  f.local = {-half, half};
  // The frame is the upright box around the projected corners, so a turned canvas is drawn
  // unrotated.
  f.scale = (hi - lo) / worldSize;
  // Chosen so that local.min lands on the box's lower corner.
  f.origin = lo - f.local.min * f.scale;
  // A canvas seen edge-on has no width or height and counts as invalid.
  f.valid = f.scale.x > 0.0f && f.scale.y > 0.0f;
  return f;
}

bool Canvas::IsRoot() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnEnable() { UiSystem::Install(world()).Register(*this); }

void Canvas::OnDisable() {
  // Looks the system up without installing it, so disabling never creates one.
  if (UiSystem* s = world().GetSystem<UiSystem>()) s->Unregister(*this);
}

}  // namespace engine
