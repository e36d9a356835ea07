// The ads and analytics objects as the scenes make them: wired to the shipped remote values and
// the level index, the manager before the listener, the analytics objects kept across loads.
#include <filesystem>

#include "AdsTestKit.h"
#include "app/ads/AdsObjects.h"
#include "core/InterEventManager.h"
#include "core/LiveValueLibrary.h"
#include "core/RemoteValueLibrary.h"
#include "core/SaveManager.h"
#include "engine/DataAsset.h"
#include "services/ControllerAppMetrics.h"
#include "services/InterEventListener.h"

namespace {

using Quillmark::Services::AdsManager;
using Quillmark::Services::QuillAnalytics;

// Runs against the shipped remote values instead of values a test sets by hand, so a renamed or
// unwired asset shows up here.
class AdsWiringTest : public adstest::AdsFixture {
 protected:
  // The constructor runs before each test body, so the shipped assets are in place when the add
  // functions look for them.
  AdsWiringTest() { InstallShippedAssets(); }
};

TEST_F(AdsWiringTest, EveryFieldPointsAtTheShippedAssetOfItsRole) {
  const app::AnalyticsObjects boot = app::AddAnalyticsObjects(world);
  const app::AdsObjects made = app::AddAdsObjects(world, {}, [] { return adstest::Source("SucceedClaim"); });

  EXPECT_EQ(QuillAnalytics::instance(), boot.analytics);
  EXPECT_EQ(Quillmark::Services::ControllerAppMetrics::Instance(), boot.metrics);
  EXPECT_EQ(boot.analytics->levelIndex, &Quillmark::Core::LiveValueLibrary::Instance().Int("levelIndex"));
  EXPECT_EQ(AdsManager::instance(), made.ads);
  // Pairs each wired pointer with the asset name it must carry: five on the manager, one on the
  // listener. Two fields swapped by mistake would both be non-null, and the name comparison is
  // what catches that.
  const std::vector<std::pair<const Quillmark::Core::RemoteValueBase*, const char*>> roles = {
      {made.ads->remoteIsRewardedResetsInterTimer, "remoteIsRewardedResetsInterTimer"},
      {made.ads->remoteInterTimer, "remoteInterTimer"},
      {made.ads->remotePersistentInterTimer, "remotePersistentInterTimer"},
      {made.ads->remoteGameSpeedAffectsInterTimer, "remoteGameSpeedAffectsInterTimer"},
      {made.ads->remoteInterStartLevel, "remoteInterStartLevel"},
      {made.listener->remoteIsInterDependOnAction, "remoteIsInterDependOnAction"},
  };
  for (auto& [value, name] : roles) {
    // The assertion ends the test on a null pointer, because the next line reads through it.
    ASSERT_NE(value, nullptr) << name;
    EXPECT_EQ(value->name, name);
  }
}

TEST_F(AdsWiringTest, AWiredLevelAsksForAnInterstitialWithTheClaimScreensSource) {
  app::AddAnalyticsObjects(world);
  const app::AdsObjects made = app::AddAdsObjects(world, {}, [] { return adstest::Source("SucceedClaim"); });
  Frame();
  // Shipped: the planet rule decides the level gate; the player has left planet 0.
  Quillmark::Core::SaveManager::SetInt(Quillmark::Core::SaveManager::currentPlanet, 1);
  // 1000 seconds puts the timer well past the cooldown, so the level gate alone decides whether
  // the ad shows.
  made.ads->SetTimer(1000);
  // Drops whatever the setup frame sent, leaving the records of the one trigger.
  capture.Clear();
  Quillmark::Core::InterEventManager::OnUserMergeModule.Raise();
  // The ad closes during this frame, and closing is what adds int_successful.
  Frame();
  std::vector<platform::AnalyticsRecord> publisher;
  // The metrics object made above reports impressions to its own service, so those records are
  // filtered out before the exact comparison.
  for (const auto& r : Sent())
    if (r.service == "publisher") publisher.push_back(r);
  // The level is read from the library, not written as a number, so the test holds for whatever
  // level index ships.
  const int level = Quillmark::Core::LiveValueLibrary::Instance().Int("levelIndex").Value();
  const auto source = adstest::Source("SucceedClaim");
  EXPECT_EQ(publisher, (std::vector<platform::AnalyticsRecord>{adstest::Publisher("int_tapped", level, source),
                                                               adstest::Publisher("int_impression", level, source),
                                                               adstest::Publisher("int_successful", level, source)}));
}

}  // namespace
