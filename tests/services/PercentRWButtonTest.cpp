// The rocket-price rewarded button takes its offer on release (a token at once, else a video
// whose finish alone pays), calls its purchase callback and shrinks away; its two looks follow
// the player's tokens whenever a rocket item is tapped.
#include <string>
#include <vector>

#include "WalletAdsFixture.h"
#include "core/EventManager.h"
#include "economy/CurrencyManager.h"
#include "economy/PercentRWButton.h"

namespace {

using adstest::Strings;
using Quillmark::CurrencyType;
using Quillmark::Economy::CurrencyManager;
using Quillmark::Economy::PercentRWButton;

class PercentRWButtonTest : public adstest::WalletAdsFixture {
 protected:
  // The callback keeps a reference to the caller's list, so that list must outlive the button;
  // both tests declare it before making the button.
  PercentRWButton* MakeButton(Strings& bought) {
    auto* go = world.CreateObject("PercentButton");
    auto* b = go->AddComponent<PercentRWButton>();
    b->rewardedDefaultPanel = world.CreateObject("Video", &go->transform());
    b->rewardedSkipItPanel = world.CreateObject("Token", &go->transform());
    b->onPurchaseRW = [&bought] { bought.push_back("bought"); };
    return b;
  }
};

TEST_F(PercentRWButtonTest, OnlyATokenOrAWatchedVideoPaysAndThenTheButtonShrinksAway) {
  struct Case {
    const char* name;
    int64_t tokens;
    platform::AdsMode mode;
    bool paid;
  };
  // The token row has no video ready, so its payout can come from the token alone. The last row
  // has the same mode without a token and must pay nothing.
  const std::vector<Case> cases = {
      {"token", 1, platform::AdsMode::NeverReady, true},
      {"video finished", 0, platform::AdsMode::Finish, true},
      {"video skipped", 0, platform::AdsMode::Skip, false},
      {"video failed", 0, platform::AdsMode::Fail, false},
      {"no video ready", 0, platform::AdsMode::NeverReady, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    service().Reset();
    // The mode is set before the manager is made, so that its service starts with the video result
    // this case needs.
    service().Configure(c.mode, 1);
    CurrencyManager* wallet = MakeWallet(c.tokens);
    auto* ads = MakeAds();
    Strings bought;
    PercentRWButton* button = MakeButton(bought);
    button->OnPointerDown();
    EXPECT_TRUE(bought.empty()) << "pressing does nothing";
    button->OnPointerUp();
    // Enough frames for the video to end, the callback to run and the shrink to reach zero. An
    // unpaid button must still be at full scale after the same wait.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(bought, c.paid ? Strings{"bought"} : Strings{});
    EXPECT_EQ(button->transform().localScale.x, c.paid ? 0.0f : 1.0f);
    // Holds for all rows: the single token is spent, and a wallet that began at 0 is not driven
    // below it.
    EXPECT_EQ(wallet->GetCurreny(CurrencyType::SkipIt), 0);
    // Guards the front() calls below, which need a non-empty list.
    ASSERT_FALSE(Sent().empty());
    // The tap is reported first whatever follows, even when a token pays or no video is ready.
    EXPECT_EQ(Sent().front().name, "rw_tapped");
    EXPECT_EQ(Sent().front().params, adstest::Source("RocketPurchasePercent"));
    world.Destroy(button->gameObject());
    world.Destroy(ads->gameObject());
    world.Destroy(wallet->gameObject());
    Frame();
    // Cleared after the teardown frame, so the next case's first record is its own tap.
    capture.Clear();
  }
}

TEST_F(PercentRWButtonTest, TheLooksFollowTheTokensWhenARocketItemIsTapped) {
  CurrencyManager* wallet = MakeWallet(0);
  Strings bought;
  PercentRWButton* button = MakeButton(bought);
  // Going from one token back to none makes each panel switch in both directions, so a look that
  // could be set but not undone would fail.
  for (int64_t tokens : {1, 0}) {
    SCOPED_TRACE(tokens);
    // Adds the difference to the wanted balance: 1 - 0 adds one token, then 0 - 1 adds -1 and
    // takes it away.
    wallet->Increase(CurrencyType::SkipIt, tokens - wallet->GetCurreny(CurrencyType::SkipIt));
    // The tap event comes after the wallet change because it is what makes the button choose its
    // look again.
    Quillmark::Core::EventManager::OnRocketItemClicked.Raise(3);
    EXPECT_EQ(button->rewardedSkipItPanel->activeSelf(), tokens > 0);
    EXPECT_EQ(button->rewardedDefaultPanel->activeSelf(), tokens == 0);
  }
}

}  // namespace
