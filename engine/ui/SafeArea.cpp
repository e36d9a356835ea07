/*
 * Stretches the element over its parent, then pulls each edge in by the combined insets.
 */
#include "engine/ui/SafeArea.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Apply(glm::vec4 platformInsetPx) {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  glm::vec2 ppu(1.0f);
  if (const Transform* p = transform().parent()) {
    const UiFrame f = RectTransform::FrameOf(*p);
    if (f.valid && f.scale.x != 0.0f && f.scale.y != 0.0f) ppu = f.scale;
  }
  // Pixels become parent units before adding: 90 pixels at scale 1.5 is 60 units.
  const glm::vec4 total = inset + platformInsetPx / glm::vec4(ppu.x, ppu.y, ppu.x, ppu.y);
  rt->anchorMin = glm::vec2(0.0f);
  rt->anchorMax = glm::vec2(1.0f);
  // Right and top are negated because offsets point right and up, so moving inward is negative.
  rt->SetOffsets(glm::vec2(total.x, total.y), -glm::vec2(total.z, total.w));
}

}  // namespace engine
