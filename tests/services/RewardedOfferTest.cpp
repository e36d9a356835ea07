// The rewarded-offer rule: a skip-it token pays at once (spend, grant, then "rw_tapped", no ad);
// without one the offer asks for a rewarded video.
#include <vector>

#include "WalletAdsFixture.h"
#include "economy/CurrencyManager.h"
#include "economy/RewardedOfferPort.h"
#include "services/RewardedOffer.h"

namespace {

using adstest::Metrics;
using adstest::Publisher;
using adstest::Source;
using adstest::Strings;
using Quillmark::CurrencyType;
using Quillmark::Economy::CurrencyManager;
using Quillmark::Services::RewardedOffer;

// Checks which side pays for a rewarded offer: the wallet's skip-it token or a video from the ads
// manager. A token is settled inside the Tap call, so its grant can be checked without a frame,
// while a video's result needs one. The same rule is tapped directly and through the economy's
// port, and the wallet balance and analytics are read afterwards.
class RewardedOfferTest : public adstest::WalletAdsFixture {};

TEST_F(RewardedOfferTest, ATokenIsSpentThenTheRewardGrantedThenTheTapReported) {
  CurrencyManager* wallet = MakeWallet(2);
  MakeAds();
  adstest::AdCallbackProbe audio;
  capture.Clear();
  Strings order;
  const bool ok = RewardedOffer::Tap(
      [&] {
        // Records the state at the moment of the grant. From 2 tokens, seeing 1 left proves the
        // spend came first, and seeing 0 events proves the report had not been sent yet.
        order.push_back("grant with " + std::to_string(wallet->GetCurreny(CurrencyType::SkipIt)) + " tokens, " +
                        std::to_string(capture.Records().size()) + " events sent");
      },
      nullptr, nullptr, Source("FreeModule"));
  EXPECT_TRUE(ok);
  EXPECT_EQ(order, Strings{"grant with 1 tokens, 0 events sent"});
  // The tap is the only event: no impression or success follows, because no video was started.
  EXPECT_EQ(Sent(), (std::vector<platform::AnalyticsRecord>{Publisher("rw_tapped", 3, Source("FreeModule"))}));
  EXPECT_FALSE(service().fullScreenAdShowing()) << "no ad for a token";
  EXPECT_TRUE(audio.heard.empty());
}

TEST_F(RewardedOfferTest, WhoPaysAndWhatIsSent) {
  struct Case {
    const char* name;
    int64_t tokens;  // -1: no wallet in the scene
    platform::AdsMode mode;
    bool returned;
    int64_t tokensAfter;
    Strings called;  // after one frame
    Strings sent;
  };
  // The first case pairs a token with a service that is never ready, so its true result can only
  // come from the token. A missing wallet acts like an empty one and falls through to the video.
  const std::vector<Case> cases = {
      {"one token", 1, platform::AdsMode::NeverReady, true, 0, {"grant"}, {"rw_tapped"}},
      {"no token, video watched",
       0,
       platform::AdsMode::Finish,
       true,
       0,
       {"grant"},
       {"rw_tapped", "rw_impression", "rw_successful", "watch_rewarded"}},
      {"no token, video skipped",
       0,
       platform::AdsMode::Skip,
       true,
       0,
       {"skipped"},
       {"rw_tapped", "rw_impression", "rw_skipped"}},
      {"no token, nothing ready", 0, platform::AdsMode::NeverReady, false, 0, {}, {"rw_tapped"}},
      {"no wallet, video watched",
       -1,
       platform::AdsMode::Finish,
       true,
       -1,
       {"grant"},
       {"rw_tapped", "rw_impression", "rw_successful", "watch_rewarded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    service().Reset();
    service().Configure(c.mode, 1);
    // A count of -1 builds no wallet, which differs from 0, where the wallet exists but has
    // nothing to spend.
    CurrencyManager* wallet = c.tokens >= 0 ? MakeWallet(c.tokens) : nullptr;
    auto* ads = MakeAds();
    capture.Clear();
    Strings called;
    const bool returned = RewardedOffer::Tap([&] { called.push_back("grant"); }, [&] { called.push_back("skipped"); },
                                             [&] { called.push_back("failed"); }, Source("FreeSkill"));
    EXPECT_EQ(returned, c.returned);
    // Needed for the video cases, whose reaction arrives with the frame. A token's grant has
    // already run by now, and this frame must not add a second one.
    Frame();
    EXPECT_EQ(called, c.called);
    EXPECT_EQ(SentNames(), c.sent);
    // Without a wallet there is no balance to read, so the -1 in tokensAfter is never compared.
    if (wallet) {
      EXPECT_EQ(wallet->GetCurreny(CurrencyType::SkipIt), c.tokensAfter);
    }
    // Both objects go before the next case, so a wallet from one case cannot pay for the offer in
    // another.
    world.Destroy(ads->gameObject());
    if (wallet) world.Destroy(wallet->gameObject());
    Frame();
  }
}

// The economy's buttons reach this rule through the port start-up installs; each button's offer
// is reported with its own analytics set.
TEST_F(RewardedOfferTest, TheEconomysButtonsTapThroughThePortWithTheirOwnSource) {
  using Quillmark::Economy::RewardedOfferPort;
  using Quillmark::Economy::RewardedSource;
  struct Case {
    RewardedSource source;
    const char* reported;
  };
  const std::vector<Case> cases = {
      {RewardedSource::FreeDollarIncomeUpgrade, "FreeDollarIncomeUpgrade"},
      {RewardedSource::FreeDiamondIncomeUpgrade, "FreeDiamondIncomeUpgrade"},
      {RewardedSource::FreeModuleBaseUpgrade, "FreeModuleBaseUpgrade"},
      {RewardedSource::RocketPurchasePercent, "RocketPurchasePercent"},
  };
  // The port has to be installed before any tap; stopping here keeps the cases below from running
  // without it.
  ASSERT_TRUE(RewardedOfferPort::Installed());
  // One token per case: with four sources the wallet starts at 4, each tap spends one, and the
  // final balance is 0. A tap that spent none or two would break that count or leave a later tap
  // without its token.
  CurrencyManager* wallet = MakeWallet(static_cast<int64_t>(cases.size()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    // Cleared for each source, so the comparison below sees only this tap's record and a second
    // report would fail it.
    capture.Clear();
    int granted = 0;
    EXPECT_TRUE(RewardedOfferPort::Tap([&] { ++granted; }, c.source));
    EXPECT_EQ(granted, 1) << "a token pays at once";
    EXPECT_EQ(Sent(), (std::vector<platform::AnalyticsRecord>{Publisher("rw_tapped", 3, Source(c.reported))}));
  }
  EXPECT_EQ(wallet->GetCurreny(CurrencyType::SkipIt), 0);
}

}  // namespace
