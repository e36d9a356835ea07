// The banner's strip in the game as it is built: one BannerCanvas for the run, reserved below the
// game's screens while ads show and handed back to the game for an ad-free player, whose level
// keeps its whole interface.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ads/BannerStrip.h"
#include "app/scenes/level/UiSection.h"
#include "app/screens/IngameScreen.h"
#include "core/EventManager.h"
#include "economy/BannerCanvas.h"
#include "services/AdsManager.h"
#include "tests/app/GameRunFixture.h"

namespace {

using Quillmark::Economy::BannerCanvas;
using Quillmark::Services::AdsManager;

class BannerStripTest : public GameRunFixture {
 protected:
  BannerCanvas* Banner() {
    const std::vector<BannerCanvas*> all = w().FindObjectsOfType<BannerCanvas>(true);
    EXPECT_EQ(all.size(), 1u) << "one strip for the run";
    return all.empty() ? nullptr : all.front();
  }
  engine::UiRect RectOf(const char* name) {
    engine::GameObject* go = w().Find(name);
    EXPECT_TRUE(go) << name;
    return go ? go->GetComponent<engine::RectTransform>()->ScreenRect() : engine::UiRect{};
  }
  // Every text the frame drew.
  std::vector<std::string> DrawnTexts() {
    std::vector<std::string> out;
    for (const engine::UIDrawItem& item : ui().drawList().items)
      if (item.kind == engine::UIDrawItem::Kind::Text)
        for (const engine::TextRun& run : item.text.runs) out.push_back(run.text);
    return out;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Whether a press could reach this object: it is active and no canvas above it is off.
  static bool Pressable(const engine::GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const engine::Transform* t = &go.transform(); t; t = t->parent())
      if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>(); canvas && !canvas->enabled()) return false;
    return true;
  }
  static std::string RootName(const engine::GameObject& go) {
    const engine::Transform* t = &go.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject()->name();
  }
  // The game's buttons that a press can reach and whose rectangle dips below `top` (pixels from
  // the bottom of the window); the ads stand-in's own buttons are not the game's.
  std::vector<std::string> ButtonsBelow(float top) {
    std::vector<std::string> out;
    for (engine::Button* b : w().FindObjectsOfType<engine::Button>()) {
      const engine::GameObject& go = *b->gameObject();
      if (!Pressable(go) || RootName(go) == "AdsOverlay") continue;
      if (go.GetComponent<engine::RectTransform>()->ScreenRect().min.y < top - 0.01f) out.push_back(go.name());
    }
    return out;
  }
};

// The level used to hand its main canvas to the ads policy as the banner's canvas, so hiding the
// banner for an ad-free player switched off the counters, the settings button and every screen.
TEST_F(BannerStripTest, AnAdFreeSaveShowsTheInGameScreenAndItsCounters) {
  Save("isNoAds", 1);
  Start();
  AddAdOverlay();
  Frames(3);
  ASSERT_TRUE(AdsManager::IsNoAds());
  EXPECT_TRUE(w().Find(app::level::kCanvas)->GetComponent<engine::Canvas>()->enabled());
  EXPECT_TRUE(w().Find(app::screens::kIngameScreen)->GetComponent<engine::Canvas>()->enabled());
  const std::vector<std::string> drawn = DrawnTexts();
  EXPECT_TRUE(Has(drawn, "$")) << "the dollar counter";
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "0"), 4) << "both totals, and both box counters shown at the start";
  EXPECT_TRUE(Has(drawn, "\u2699")) << "the settings button";
  // The strip is the game's again: no banner, nothing reserved, the screens reach the bottom.
  ASSERT_NE(Banner(), nullptr);
  EXPECT_FALSE(Banner()->canvas->enabled());
  EXPECT_FLOAT_EQ(Banner()->ReservedPixels(), 0.0f);
  EXPECT_FLOAT_EQ(RectOf(app::level::kUiRoot).min.y, 0.0f);
  EXPECT_FALSE(Has(drawn, "AD  |  Your banner could be here"));
}

TEST_F(BannerStripTest, WithAdsOnNoButtonOfTheGameLiesUnderTheBanner) {
  struct Case {
    const char* window;
    glm::ivec2 size;
    float dpi;
    float safeBottom;  // pixels
  };
  const std::vector<Case> cases = {
      {"the desktop window", {540, 960}, 160.0f, 0.0f},
      {"a phone at 480 dpi", {1080, 1920}, 480.0f, 0.0f},
      {"a tall phone with a home bar", {1080, 2340}, 420.0f, 63.0f},
      {"a landscape window", {1280, 1024}, 160.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Start();
    w().screenSize = c.size;
    ui().dpi = c.dpi;
    ui().safeAreaInsets = {0.0f, c.safeBottom, 0.0f, 0.0f};
    app::AdOverlay* overlay = AddAdOverlay();
    Frames(3);
    ASSERT_TRUE(overlay->bannerShown());

    const float strip = BannerCanvas::StripPixels(c.safeBottom, c.dpi);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FLOAT_EQ(Banner()->ReservedPixels(), strip);
    EXPECT_NEAR(RectOf("BannerWhiteArea").max.y, strip, 0.01f);
    const engine::UiRect banner = RectOf("AdBanner");
    EXPECT_GE(banner.min.y, c.safeBottom - 0.01f) << "above the home bar";
    EXPECT_LE(banner.max.y, strip + 0.01f) << "inside the strip";
    EXPECT_NEAR(RectOf(app::level::kUiRoot).min.y, strip, 0.01f) << "the screens stand on the strip";

    // The in-game screen, then its settings popup open, then the pregame screen.
    EXPECT_EQ(ButtonsBelow(strip), std::vector<std::string>{}) << "in game";
    Tap("SettingsButton");
    Seconds(0.5);
    ASSERT_TRUE(w().Find("SettingsCanvas")->GetComponent<engine::Canvas>()->enabled());
    EXPECT_EQ(ButtonsBelow(strip), std::vector<std::string>{}) << "settings open";
    Tap("SettingsClose");
    Seconds(0.5);
    Quillmark::Core::EventManager::OnGameStateChanged.Raise(Quillmark::GameState::Pregame);
    Frames(1);
    ASSERT_TRUE(w().Find("PregameScreen")->GetComponent<engine::Canvas>()->enabled());
    EXPECT_EQ(ButtonsBelow(strip), std::vector<std::string>{}) << "pregame";
    Stop();
  }
}

TEST_F(BannerStripTest, TheStripIsOneForTheRunAndEachLevelsAdsPolicyGetsIt) {
  Save("isNoAds", 1);
  Start();
  Frames(2);
  BannerCanvas* banner = Banner();
  ASSERT_NE(banner, nullptr);
  for (int retry = 1; retry <= 2; ++retry) {
    SCOPED_TRACE(retry);
    // As the result screens' retry does it: inside a frame, so the reload comes at its end.
    ASSERT_TRUE(game().probes().RunAction(w(), "Raise.OnLevelRetried"));
    Frames(2);
    std::string builds;
    ASSERT_TRUE(game().probes().Read(w(), "levelBuilds", builds));
    EXPECT_EQ(builds, std::to_string(retry + 1)) << "the level scene was built again";
    EXPECT_EQ(Banner(), banner) << "kept across the reload, never copied";
    ASSERT_NE(AdsManager::instance(), nullptr);
    EXPECT_EQ(AdsManager::instance()->bannerCanvas.Get(), banner->canvas.Get());
    EXPECT_TRUE(w().Find(app::screens::kIngameScreen)->GetComponent<engine::Canvas>()->enabled());
    EXPECT_TRUE(Has(DrawnTexts(), "$"));
  }
}

}  // namespace
