// A run whose start-up installed no rewarded-offer rule offers nothing from the economy's
// buttons: the tap is refused (the button shows it is not ready), nothing is granted, and the log
// says why once.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "economy/RewardedOfferPort.h"
#include "engine/Log.h"

namespace {

using Quillmark::Economy::RewardedOfferPort;
using Quillmark::Economy::RewardedSource;

class RewardedOfferPortTest : public GameFixture {};

TEST_F(RewardedOfferPortTest, WithNoRuleInstalledNothingIsOfferedAndTheLogSaysSoOnce) {
  RewardedOfferPort::Install(nullptr);
  engine::LogCapture log;
  int granted = 0;
  EXPECT_FALSE(RewardedOfferPort::Tap([&] { ++granted; }, RewardedSource::FreeModuleBaseUpgrade));
  EXPECT_TRUE(log.Contains("installed no offer rule"));
  log.Clear();
  EXPECT_FALSE(RewardedOfferPort::Tap([&] { ++granted; }, RewardedSource::RocketPurchasePercent));
  EXPECT_FALSE(log.Contains("installed no offer rule")) << "once is enough within a run";
  EXPECT_EQ(granted, 0);
}

}  // namespace
