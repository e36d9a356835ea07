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
  float bannerHeight = 150.0f;                 // reference units at the bottom of the screen

  // Missing or bad fields are errors in `file`; their defaults stand in.
  static AdOverlaySettings Load(engine::DataFile& file);
};

}  // namespace app
