// The rewarded video overlay as the player sees it: drawn over the game, its progress bar half
// full halfway through the video, the skip button and the countdown text on top.
#include "RenderFixture.h"
#include "app/ads/AdOverlay.h"
#include "app/kit/UiBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/ads/MediationService.h"

namespace {

using rendertest::CountPixels;

bool IsGold(glm::u8vec4 p) { return p.r > 200 && p.g > 150 && p.b < 90; }
bool IsGameGreen(glm::u8vec4 p) { return p.g > 150 && p.r < 100 && p.b < 100; }
bool IsBackdropPurple(glm::u8vec4 p) { return p.b > p.r && p.r > p.g && p.b > 50 && p.b < 110; }
bool IsCloseRed(glm::u8vec4 p) { return p.r > 170 && p.g < 90 && p.b < 100; }
bool IsWhite(glm::u8vec4 p) { return p.r > 220 && p.g > 220 && p.b > 220; }

class AdOverlayRenderTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    platform::MediationService::Instance().Reset();
    engine::UiSystem::Install(world);
  }
  void TearDown() override { platform::MediationService::Instance().Reset(); }

  // The element's rectangle in image rows (top-left origin), as laid out in the last frame.
  glm::ivec4 ImageRect(const char* name) {
    engine::GameObject* go = world.Find(name);
    EXPECT_TRUE(go) << name;
    if (!go) return {};
    const engine::UiRect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
    const int h = world.screenSize.y;
    return {static_cast<int>(r.min.x), h - static_cast<int>(r.max.y), static_cast<int>(r.max.x),
            h - static_cast<int>(r.min.y)};
  }
};

TEST_F(AdOverlayRenderTest, RewardedVideoHalfwayCoversTheGameAndShowsItsProgress) {
  // A bright game screen underneath, which the ad must hide.
  auto* game = app::ui::MakeCanvas(world, "GameCanvas", 0);
  app::ui::Panel(world, "GameBackground", game, {.stretch = true}, {0.1f, 0.85f, 0.2f, 1.0f});

  app::AdOverlaySettings settings;
  settings.rewardedVideoSeconds = 6.0f;
  app::AdOverlay* overlay = app::AdOverlay::Create(world, settings);
  auto& service = platform::MediationService::Instance();
  service.Configure(platform::AdsMode::ReadyFinish, 1);
  ASSERT_TRUE(service.Init("render-test-key"));
  service.Pump();
  service.ShowRewarded();
  ASSERT_EQ(overlay->screen(), app::AdOverlay::Screen::Rewarded);
  auto clock = std::make_shared<engine::ManualClock>();  // the ad runs on real time
  world.SetClock(clock);
  for (int i = 0; i < 90; ++i) {  // three of the six seconds
    clock->Advance(1.0 / 30.0);
    world.Tick(1.0 / 30.0);
  }
  ASSERT_NEAR(overlay->rewardedProgress(), 0.5f, 0.02f);

  const engine::UIDrawList& ui = world.GetSystem<engine::UiSystem>()->drawList();
  const app::Image img = RenderFrames(&ui);
  EXPECT_TRUE(renderer.SaveScreenshotPng(rendertest::OutDir() + "/rewarded-overlay.png"));
  const int w = img.width, h = img.height;

  EXPECT_EQ(CountPixels(img, 0, 0, w, h, IsGameGreen), 0) << "the game shows through the ad";
  EXPECT_GT(CountPixels(img, 0, 0, w, h / 8, IsBackdropPurple), w * h / 16) << "the backdrop is missing";

  // The bar: gold up to the middle, empty after it.
  const glm::ivec4 bar = ImageRect("AdRewardedBar");
  const int midX = (bar.x + bar.z) / 2, midY = (bar.y + bar.w) / 2;
  const int filled = CountPixels(img, bar.x + 12, midY - 4, midX - 8, midY + 4, IsGold);
  const int empty = CountPixels(img, midX + 8, midY - 4, bar.z - 12, midY + 4, IsGold);
  EXPECT_GT(filled, (midX - 8 - bar.x - 12) * 8 * 9 / 10);
  EXPECT_EQ(empty, 0);

  // The skip button in the top right corner, the status text under the video.
  const glm::ivec4 close = ImageRect("AdRewardedClose");
  EXPECT_GT(close.x, w / 2);
  EXPECT_LT(close.y, h / 8);
  EXPECT_GT(CountPixels(img, close.x, close.y, close.z, close.w, IsCloseRed),
            (close.z - close.x) * (close.w - close.y) / 2);
  EXPECT_GT(CountPixels(img, close.x, close.y, close.z, close.w, IsWhite), 30) << "no caption on the button";
  const glm::ivec4 status = ImageRect("AdRewardedStatus");
  EXPECT_GT(CountPixels(img, status.x, status.y, status.z, status.w, IsWhite), 200) << "no status text";
}

}  // namespace
