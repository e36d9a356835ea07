/*
 * Builds the banner's canvas with a white panel along its bottom edge and gives the BannerCanvas
 * component its panel, canvas and remote switch through AddWired.
 */
#include "app/ads/BannerStrip.h"

#include "app/kit/AddWired.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "core/RemoteValueLibrary.h"
#include "economy/BannerCanvas.h"
#include "engine/World.h"

namespace app {

Quillmark::Economy::BannerCanvas* BuildBannerCanvas(engine::World& w) {
  engine::GameObject* go = ui::MakeCanvas(w, kBannerCanvas, style::kBannerSortOrder);
  // The strip's height is set on the first frame, when the screen's density is known.
  engine::Image* white =
      ui::Panel(w, "BannerWhiteArea", go, {.pivot = {0.5f, 0.0f}, .size = {0.0f, 0.0f}}, style::kWhite);
  auto* rect = white->gameObject()->GetComponent<engine::RectTransform>();
  // Anchors on both bottom corners stretch the panel across the canvas, and equal y anchors make
  // sizeDelta.y its height, which starts at zero.
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 0.0f};
  return AddWired<Quillmark::Economy::BannerCanvas>(go, [&](Quillmark::Economy::BannerCanvas& banner) {
    banner.whiteArea = rect;
    banner.canvas = go->GetComponent<engine::Canvas>();
    banner.remoteBannerWhitezone =
        &Quillmark::Core::RemoteValueLibrary::Instance().Get(Quillmark::Core::RemoteNames::remoteBannerWhitezone);
  });
}

}  // namespace app
