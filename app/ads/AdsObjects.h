#pragma once
// Where the ads and analytics components go in the game's scenes, wired the way the game expects:
// the boot scene builder calls AddAnalyticsObjects once (both objects survive scene loads); every
// level scene builder calls AddAdsObjects. The remote values and the level index come from the
// asset libraries, which outlive every scene.
#include <functional>

#include "engine/Ref.h"
#include "platform/analytics/AnalyticsParams.h"

namespace engine {
class Canvas;
class World;
}  // namespace engine

namespace Quillmark::Services {
class AdsManager;
class ControllerAppMetrics;
class InterEventListener;
class QuillAnalytics;
}  // namespace Quillmark::Services

namespace app {

struct AnalyticsObjects {
  Quillmark::Services::QuillAnalytics* analytics = nullptr;
  Quillmark::Services::ControllerAppMetrics* metrics = nullptr;
};

struct AdsObjects {
  Quillmark::Services::AdsManager* ads = nullptr;
  Quillmark::Services::InterEventListener* listener = nullptr;
};

// "QuillAnalytics" and "ControllerAppMetrics", keep-alive.
AnalyticsObjects AddAnalyticsObjects(engine::World& world);

// "AdsManager" then "InterEventListener" (the manager first: a trigger raised while the scene is
// being built already finds it). `bannerCanvas` is the canvas that keeps the banner's strip
// free (may be empty); `activePanelParams` reads the claim screen's current parameter set.
AdsObjects AddAdsObjects(engine::World& world, engine::Ref<engine::Canvas> bannerCanvas,
                         std::function<platform::AnalyticsParams()> activePanelParams);

}  // namespace app
