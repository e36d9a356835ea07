/*
 * Measures the bottom strip once, in Start, and from then on only converts that stored pixel
 * height into canvas units. Awake settles whether the canvas is on, and the height is reported
 * only while it is, so turning the canvas off is enough to give the strip back.
 */
#include "economy/BannerCanvas.h"

#include <algorithm>
#include <cmath>

#include "core/RemoteVariableSO.h"
#include "engine/Format.h"
#include "engine/World.h"
#include "engine/ui/UiSystem.h"

namespace Quillmark::Economy {

float BannerCanvas::StripPixels(float safeAreaBottomPixels, float dpi) {
  // A platform that reports no density is taken as the baseline 160 dpi, where one
  // density-independent pixel is one pixel.
  const float density = std::isfinite(dpi) && dpi > 0.0f ? dpi / 160.0f : 1.0f;
  const float inset = std::isfinite(safeAreaBottomPixels) ? std::max(0.0f, safeAreaBottomPixels) : 0.0f;
  // At 320 dpi with an inset of 20 pixels this is 20 + 2 * 54 = 128.
  return static_cast<float>(engine::RoundHalfToEven(inset + density * kStripDensityPixels));
}

float BannerCanvas::ReservedPixels() const {
  if (!canvas || !canvas->enabled() || !gameObject()->activeInHierarchy()) return 0.0f;
  return stripPixels_;
}

void BannerCanvas::Awake() {
  world().DontDestroyOnLoad(gameObject());
  const bool whitezone = remoteBannerWhitezone && remoteBannerWhitezone->value();
  // The search finds this component too, so a count of 1 means there is no other.
  const bool alone = world().FindObjectsOfType<BannerCanvas>(true).size() == 1;
  if (canvas) canvas->SetEnabled(whitezone && alone);
}

void BannerCanvas::Start() {
  const engine::UiSystem& ui = engine::UiSystem::Install(world());
  stripPixels_ = StripPixels(ui.safeAreaInsets.y, ui.dpi);
  LateUpdate();
}

void BannerCanvas::LateUpdate() {
  if (!whiteArea || !canvas) return;
  const float scale = canvas->scaleFactor();
  // A scale of 0 can't be divided by, so the pixel height then stands as it is.
  whiteArea->sizeDelta.y = scale > 0.0f ? stripPixels_ / scale : stripPixels_;
}

}  // namespace Quillmark::Economy
