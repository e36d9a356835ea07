#pragma once
// A fresh mediation stand-in for each test, and a record of what it answered.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ProcessReset.h"
#include "platform/ads/MediationService.h"

namespace mediationtest {

class MediationFixture : public ::testing::Test {
 protected:
  MediationFixture() { testing_support::ResetProcessState(); }
  ~MediationFixture() override { testing_support::ResetProcessState(); }

  platform::MediationService& service() { return platform::MediationService::Instance(); }

  // Starts the service in `mode` and lets its start-up notification through.
  void Start(platform::AdsMode mode, uint64_t seed = 7) {
    service().Configure(mode, seed);
    ASSERT_TRUE(service().Init("test-key"));
    service().Pump();
    ASSERT_TRUE(service().initialized());
  }

  // Records every answer and impression, in the order they reached the game.
  void Listen() {
    service().onImpressionData.Add([this](const platform::ImpressionData& d) {
      answers.push_back("impression:" + d.adUnit);
      revenues.push_back(d.revenue);
    });
  }
  void ExpectInterstitialClose() {
    service().SetInterstitialClosedCallback([this] { answers.push_back("closed"); });
  }
  void ExpectRewardedResult() {
    service().SetRewardedResultCallback(
        [this](platform::RewardedResult r) { answers.push_back("result:" + std::to_string(static_cast<int>(r))); });
  }

  std::vector<std::string> answers;
  std::vector<double> revenues;
};

}  // namespace mediationtest
