#pragma once
// How the ads stand-in looks and paces its overlays in the window, from assets/ads.json
// ("/overlay"). A plain value read once at start-up.
namespace engine {
class DataFile;
}

namespace app {

struct AdOverlaySettings {
  int sortOrder = 1000;                        // above every game canvas
  float interstitialCloseAfterSeconds = 3.0f;  // real seconds before the close button shows
  float rewardedVideoSeconds = 6.0f;           // real seconds a rewarded video runs
  // Density-independent pixels (pixels at 160 dpi), like a real banner: 50 fits the strip the
  // game keeps free for it (BannerCanvas).
  float bannerHeight = 50.0f;

  // Missing or bad fields are errors in `file`; their defaults stand in.
  static AdOverlaySettings Load(engine::DataFile& file);
};

}  // namespace app
