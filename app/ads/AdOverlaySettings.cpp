/*
 * Reads the overlay's numbers with the struct's initial values as fallbacks, then records an error
 * for each out-of-range number and puts a usable one in its place.
 */
#include "app/ads/AdOverlaySettings.h"

#include "engine/DataAsset.h"

namespace app {

AdOverlaySettings AdOverlaySettings::Load(engine::DataFile& file) {
  AdOverlaySettings s;
  s.sortOrder = file.Int("/overlay/sortOrder", s.sortOrder);
  s.interstitialCloseAfterSeconds =
      file.Float("/overlay/interstitialCloseAfterSeconds", s.interstitialCloseAfterSeconds);
  s.rewardedVideoSeconds = file.Float("/overlay/rewardedVideoSeconds", s.rewardedVideoSeconds);
  s.bannerHeight = file.Float("/overlay/bannerHeight", s.bannerHeight);
  // Zero is accepted here: the interstitial can then be closed from its first frame.
  if (s.interstitialCloseAfterSeconds < 0.0f) {
    file.AddError("/overlay/interstitialCloseAfterSeconds", "must not be negative");
    s.interstitialCloseAfterSeconds = 3.0f;
  }
  // Zero is refused because the overlay divides by this length for its progress.
  if (s.rewardedVideoSeconds <= 0.0f) {
    file.AddError("/overlay/rewardedVideoSeconds", "must be positive");
    s.rewardedVideoSeconds = 6.0f;
  }
  if (s.bannerHeight <= 0.0f) {
    file.AddError("/overlay/bannerHeight", "must be positive");
    s.bannerHeight = 50.0f;
  }
  return s;
}

}  // namespace app
