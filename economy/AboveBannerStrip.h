#pragma once
// Keeps a stretched UI rectangle of the game (the level's screens, a popup's dim) clear of the
// banner's strip: its bottom edge sits on the strip's top while the BannerCanvas reserves the
// strip, on the bottom of its parent otherwise. A scene component on that rectangle; `banner` is
// the run's BannerCanvas, set by the scene builder, and may be empty (no strip). Applied when
// enabled and after every frame's updates, so a strip that comes or goes (an ad-free purchase,
// the first frame's measurement, a resized window) moves the screens before they are drawn.
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark::Economy {

class BannerCanvas;

class AboveBannerStrip : public engine::Component {
 public:
  engine::Ref<BannerCanvas> banner;

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
};

}  // namespace Quillmark::Economy
