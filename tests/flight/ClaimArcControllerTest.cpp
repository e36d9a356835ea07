// The claim arc pays the zone at the press for a skip-it token or a watched video, x1 for a
// skipped or failed video and for "No thanks" (after an interstitial when one shows), shakes and
// relocks Claim for 1.5 s of real time when no video is ready, and claims once per Begin.
#include <string>
#include <vector>

#include "core/LiveValueLibrary.h"
#include "economy/CurrencyManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flight/ClaimArcController.h"
#include "tests/services/WalletAdsFixture.h"

namespace {

using Quillmark::ClaimArcController;
using Quillmark::CurrencyType;
using Quillmark::Economy::CurrencyManager;
using Ints = std::vector<int>;

const glm::vec4 kLowlight{0.2f, 0.3f, 0.6f, 1.0f};

class ClaimArcControllerTest : public adstest::WalletAdsFixture {
 protected:
  // The wallet with a level's earnings waiting to be claimed.
  CurrencyManager* MakeWallet(int64_t skipItTokens, int64_t levelDollars = 300) {
    CurrencyManager* wallet = WalletAdsFixture::MakeWallet(skipItTokens);
    Quillmark::Core::LiveValueLibrary::Instance().Long("currencyForLevel").SetValue(levelDollars);
    return wallet;
  }

  // An arc as the success screen wires it; the needle stays in the centre (x4) unless a test
  // gives it a speed.
  ClaimArcController* MakeArc(float speed = 0.0f) {
    auto* go = world.CreateObject("ClaimArc");
    go->SetActive(false);
    auto* arc = go->AddComponent<ClaimArcController>();
    claim = world.CreateObject("ClaimButton")->AddComponent<engine::Button>();
    noThanks = world.CreateObject("NoThanksButton")->AddComponent<engine::Button>();
    for (auto& segment : arc->multipliers) {
      engine::Image* image = world.CreateObject("Segment")->AddComponent<engine::Image>();
      image->color = kLowlight;
      segment = image;
    }
    reward = world.CreateObject("Reward")->AddComponent<engine::Label>();
    arc->speed = speed;
    arc->cursorPivot = world.CreateObject("Needle");
    arc->claimButton = claim;
    arc->noThanksButton = noThanks;
    arc->targetText = reward;
    arc->textFormat = "+{0}";
    arc->onClaim = [this](int m) { claims.push_back(m); };
    go->SetActive(true);
    return arc;
  }

  engine::Button* claim = nullptr;
  engine::Button* noThanks = nullptr;
  engine::Label* reward = nullptr;
  Ints claims;
};

TEST_F(ClaimArcControllerTest, WhatEachWayOfClaimingPays) {
  enum class Press { Claim, NoThanks };
  struct Case {
    const char* name;
    int64_t tokens;
    platform::AdsMode mode;
    bool interstitialDue;  // the cooldown is over, so No thanks shows an interstitial
    Press press;
    Ints paid;  // after two seconds
    bool claimLive, noThanksLive, swinging;
    bool tapped;  // "rw_tapped" sent
    int64_t tokensAfter;
  };
  using M = platform::AdsMode;
  const std::vector<Case> cases = {
      {"a token", 1, M::NeverReady, false, Press::Claim, {4}, false, false, true, true, 0},
      {"a video watched", 0, M::Finish, false, Press::Claim, {4}, false, false, false, true, 0},
      {"a video skipped", 0, M::Skip, false, Press::Claim, {1}, false, false, false, true, 0},
      {"a video failed", 0, M::Fail, false, Press::Claim, {1}, false, false, false, true, 0},
      {"no video ready", 0, M::NeverReady, false, Press::Claim, {}, true, true, true, true, 0},
      {"no thanks, no interstitial", 0, M::Finish, false, Press::NoThanks, {1}, false, false, false, false, 0},
      {"no thanks after an interstitial", 0, M::Finish, true, Press::NoThanks, {1}, false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    service().Reset();
    service().Configure(c.mode, 1);
    CurrencyManager* wallet = MakeWallet(c.tokens);
    auto* ads = MakeAds();
    ads->SetTimer(c.interstitialDue ? 1000 : 0);
    ClaimArcController* arc = MakeArc();
    claims.clear();
    arc->Begin();
    Frame();
    EXPECT_EQ(arc->multiplier(), 4);
    capture.Clear();
    if (c.press == Press::Claim) {
      arc->PressedClaim();
    } else {
      arc->PressedNoThanks();
    }
    if (c.interstitialDue) {
      EXPECT_TRUE(claims.empty()) << "paid when the interstitial closes";
    }
    Seconds(1.0);
    EXPECT_EQ(claims, c.paid);
    EXPECT_EQ(claim->interactable, false) << "still locked a second after a press";
    Seconds(1.0);
    EXPECT_EQ(claims, c.paid);
    EXPECT_EQ(claim->interactable, c.claimLive);
    EXPECT_EQ(noThanks->interactable, c.noThanksLive);
    EXPECT_EQ(!arc->isStopped(), c.swinging);
    const auto sent = SentNames();
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "rw_tapped") != sent.end(), c.tapped);
    EXPECT_EQ(wallet->GetCurreny(CurrencyType::SkipIt), c.tokensAfter);
    DestroyScene();
  }
}

TEST_F(ClaimArcControllerTest, NoVideoReadyLocksClaimForOneAndAHalfSecondsOfRealTime) {
  service().Configure(platform::AdsMode::NeverReady, 1);
  MakeWallet(0);
  MakeAds();
  ClaimArcController* arc = MakeArc();
  arc->Begin();
  Frame();
  world.time.timeScale = 0.0f;  // game time stands still; the lock does not
  arc->PressedClaim();
  EXPECT_FALSE(claim->interactable);
  Seconds(1.4);
  EXPECT_FALSE(claim->interactable);
  Seconds(0.2);
  EXPECT_TRUE(claim->interactable);
  EXPECT_TRUE(claims.empty());
}

TEST_F(ClaimArcControllerTest, NoThanksShowsAfterTheRemoteDelayOfRealTime) {
  MakeWallet(0);
  MakeAds();
  ClaimArcController* arc = MakeArc();
  arc->Begin();
  EXPECT_FALSE(noThanks->gameObject()->activeSelf());
  world.time.timeScale = 0.0f;
  Seconds(1.9);
  EXPECT_FALSE(noThanks->gameObject()->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(noThanks->gameObject()->activeSelf()) << "2 s, the shipped delay";
}

// After a token claim the needle kept swinging and "No thanks" stayed live: a tap on it claimed
// again with x1, and the level's claim (the panel's opening) ran twice.
TEST_F(ClaimArcControllerTest, DoubleClaimAfterATokenClaimIsRefused) {
  service().Configure(platform::AdsMode::Finish, 1);
  MakeWallet(1);
  MakeAds();
  ClaimArcController* arc = MakeArc();
  arc->Begin();
  Frame();
  arc->PressedClaim();
  EXPECT_EQ(claims, Ints{4});
  EXPECT_FALSE(noThanks->interactable) << "any claim locks both buttons";
  EXPECT_FALSE(arc->isStopped()) << "the needle may keep swinging";
  arc->PressedNoThanks();  // as if the tap had got through anyway
  arc->PressedClaim();
  Seconds(2.0);
  EXPECT_EQ(claims, Ints{4}) << "one claim per Begin";
  arc->Begin();
  arc->PressedNoThanks();
  EXPECT_EQ(claims, (Ints{4, 1})) << "a new Begin claims again";
}

TEST_F(ClaimArcControllerTest, AVideoThatAnswersAfterTheNextBeginClaimsNothing) {
  service().Configure(platform::AdsMode::Finish, 1);
  MakeWallet(0);
  MakeAds();
  ClaimArcController* arc = MakeArc();
  arc->Begin();
  Frame();
  arc->PressedClaim();
  arc->Begin();  // the next end screen, before the video has answered
  Seconds(2.0);
  EXPECT_TRUE(claims.empty());
  EXPECT_TRUE(claim->interactable);
}

TEST_F(ClaimArcControllerTest, TheLitSegmentAndTheRewardFollowTheZone) {
  MakeWallet(0, 300);
  MakeAds();
  ClaimArcController* arc = MakeArc();
  arc->Begin();
  Frame();
  EXPECT_EQ(arc->lastIndex(), 4);
  EXPECT_EQ(arc->multipliers[4]->color, glm::vec4(1.0f));
  EXPECT_EQ(arc->multipliers[0]->color, kLowlight);
  EXPECT_EQ(reward->text, "+1.20K") << "300 x4, lettered";
  // A second Begin keeps the last index: the centre was lit last, so nothing is lit again
  // until the needle changes zone.
  reward->text = "old";
  arc->Begin();
  Frame();
  EXPECT_EQ(arc->multipliers[4]->color, kLowlight);
  EXPECT_EQ(reward->text, "old");
}

}  // namespace
