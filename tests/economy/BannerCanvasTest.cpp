// The banner's strip: its height from the screen's density and safe area, rounded half to even,
// and its canvas on only when the whitezone is wanted and no other strip is there already.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/RemoteVariableSO.h"
#include "economy/BannerCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace {

using Quillmark::Economy::BannerCanvas;

TEST(BannerCanvasTest, TheStripIsTheSafeAreaPlus54DensityPixelsRoundedHalfToEven) {
  struct Case {
    float safeBottom, dpi, pixels;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> cases = {
      {0.0f, 160.0f, 54.0f},   // the baseline density
      {0.0f, 480.0f, 162.0f},  // three pixels a density pixel
      {0.0f, 200.0f, 68.0f},   // 67.5 rounds to the even 68
      {0.5f, 160.0f, 54.0f},   // 54.5 rounds to the even 54
      {1.5f, 160.0f, 56.0f},   // 55.5 rounds to the even 56
      {34.0f, 160.0f, 88.0f},  // a home bar below the banner
      {0.0f, 0.0f, 54.0f},     // no density reported: the baseline
      {nan, nan, 54.0f},       // nonsense from the platform: the baseline, no inset
      {-20.0f, 160.0f, 54.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.safeBottom << " px at " << c.dpi << " dpi");
    EXPECT_FLOAT_EQ(BannerCanvas::StripPixels(c.safeBottom, c.dpi), c.pixels);
  }
}

class BannerCanvasFixture : public GameFixture {
 protected:
  BannerCanvas* Make(bool whitezone) {
    whitezones.push_back(std::make_unique<Quillmark::Core::RemoteBoolSO>());
    whitezones.back()->defaultValue = whitezone;
    engine::GameObject* go = world.CreateObject("BannerCanvas");
    go->SetActive(false);
    auto* canvas = go->AddComponent<engine::Canvas>();
    auto* banner = go->AddComponent<BannerCanvas>();
    banner->canvas = canvas;
    banner->remoteBannerWhitezone = whitezones.back().get();
    go->SetActive(true);
    return banner;
  }
  std::vector<std::unique_ptr<Quillmark::Core::RemoteBoolSO>> whitezones;
};

TEST_F(BannerCanvasFixture, TheCanvasIsOnOnlyForAWantedWhitezoneAndTheFirstStrip) {
  struct Case {
    const char* what;
    bool whitezone;
    bool anotherFirst;
    bool on;
  };
  const std::vector<Case> cases = {
      {"the run's strip", true, false, true},
      {"no whitezone wanted", false, false, false},
      {"a second strip", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.anotherFirst) Make(true);
    BannerCanvas* banner = Make(c.whitezone);
    EXPECT_EQ(banner->canvas->enabled(), c.on);
    world.Tick(1.0 / 30.0);
    EXPECT_FLOAT_EQ(banner->ReservedPixels(), c.on ? 54.0f : 0.0f);
    DestroyScene();
  }
}

TEST_F(BannerCanvasFixture, TheStripReservesNothingBeforeItsFirstFrameOrOnceItsCanvasIsOff) {
  BannerCanvas* banner = Make(true);
  EXPECT_FLOAT_EQ(banner->ReservedPixels(), 0.0f) << "not measured yet";
  engine::UiSystem::Install(world).dpi = 320.0f;
  world.Tick(1.0 / 30.0);
  EXPECT_FLOAT_EQ(banner->ReservedPixels(), 108.0f);
  banner->canvas->SetEnabled(false);  // what the ads policy does for an ad-free player
  EXPECT_FLOAT_EQ(banner->ReservedPixels(), 0.0f);
}

}  // namespace
