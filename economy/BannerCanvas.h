#pragma once
// Keeps the advertising banner's strip at the bottom of the screen for the banner: a canvas of
// its own whose white area fills the strip, with the game's screens laid out above it (each
// through an AboveBannerStrip). One for the whole run: built with the boot scene, it keeps itself
// across scene loads and is handed to each level's ads policy, which switches the canvas off when
// it hides the banner for an ad-free player; the strip then goes back to the game. A second
// BannerCanvas present when one is created leaves its canvas off, so two never reserve the strip.
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quillmark::Core {
class RemoteBoolSO;
}

namespace Quillmark::Economy {

class BannerCanvas : public engine::Component {
 public:
  // A banner is 50 density-independent pixels tall; the strip gives it 4 more, so it never
  // touches the game's buttons above it.
  static constexpr float kStripDensityPixels = 54.0f;

  engine::Ref<engine::RectTransform> whiteArea;               // stretched along the bottom of `canvas`
  const Core::RemoteBoolSO* remoteBannerWhitezone = nullptr;  // the strip is kept at all
  engine::Ref<engine::Canvas> canvas;

  // The strip's height in window pixels on a screen of `dpi` whose safe area starts
  // `safeAreaBottomPixels` above the bottom edge: the inset plus 54 density-independent pixels,
  // rounded half to even.
  static float StripPixels(float safeAreaBottomPixels, float dpi);

  // Window pixels the strip takes from the bottom of the screen now: none while the canvas is off
  // (no whitezone, an ad-free player) and before the strip is measured on the first frame.
  float ReservedPixels() const;

  void Awake() override;
  void Start() override;
  // The white area is sized in window pixels, so it follows a window that changes size.
  void LateUpdate() override;

 private:
  float stripPixels_ = 0.0f;
};

}  // namespace Quillmark::Economy
