#include "economy/AboveBannerStrip.h"

#include "economy/BannerCanvas.h"
#include "engine/ui/RectTransform.h"

namespace Quillmark::Economy {

void AboveBannerStrip::Apply() {
  engine::RectTransform* rt = GetComponent<engine::RectTransform>();
  if (!rt) return;
  float bottom = 0.0f;
  const float pixels = banner ? banner->ReservedPixels() : 0.0f;
  if (pixels > 0.0f) {
    // The strip is measured in window pixels; the rectangle's offsets are in its parent's units.
    float pixelsPerUnit = 1.0f;
    if (const engine::Transform* parent = transform().parent()) {
      const engine::UiFrame frame = engine::RectTransform::FrameOf(*parent);
      if (frame.valid && frame.scale.y > 0.0f) pixelsPerUnit = frame.scale.y;
    }
    bottom = pixels / pixelsPerUnit;
  }
  rt->SetOffsets({rt->offsetMin().x, bottom}, rt->offsetMax());
}

}  // namespace Quillmark::Economy
