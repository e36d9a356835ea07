// The special offer opens when the install's first interstitial finishes, once, and only through
// a listener whose level is still there.
#include <gtest/gtest.h>

#include "core/ui/PopupController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/AdsTestKit.h"
#include "services/NoAdsPopupListener.h"

namespace {

using Quillmark::PopupController;
using Quillmark::Services::AdsManager;
using Quillmark::Services::NoAdsPopupListener;

class NoAdsPopupListenerTest : public adstest::AdsFixture {
 protected:
  // A bare popup on a canvas of its own, as any offer popup is built.
  NoAdsPopupListener* Make() {
    engine::GameObject* canvasObject = world.CreateObject("OfferCanvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    // The panel is a child of the canvas, so the canvas being on or off decides whether the offer
    // is seen.
    engine::GameObject* panel = world.CreateObject("OfferPopup", &canvasObject->transform());
    panel->AddComponent<engine::RectTransform>();
    popup = panel->AddComponent<PopupController>();
    popup->enclosingCanvas = canvas;
    // The canvas starts off, which is the closed state that Open() reads.
    canvas->SetEnabled(false);
    engine::GameObject* go = world.CreateObject("NoAdsPopupListener");
    // Inactive until the popup is assigned, so the listener does not come alive without it.
    go->SetActive(false);
    auto* listener = go->AddComponent<NoAdsPopupListener>();
    listener->specialOfferPopup = popup;
    go->SetActive(true);
    return listener;
  }
  bool Open() const { return canvas->enabled(); }

  engine::Canvas* canvas = nullptr;
  PopupController* popup = nullptr;
};

TEST_F(NoAdsPopupListenerTest, TheFirstInterstitialOfTheInstallOpensTheOfferOnce) {
  Make();
  AdsManager* ads = MakeAds();
  ads->SetTimer(100);
  ASSERT_TRUE(ads->TryShowInterstitial(nullptr, {}));
  // The ad is still up here. The offer waits for it to close, which happens in the next frame.
  EXPECT_FALSE(Open());
  Frame();
  EXPECT_TRUE(Open());

  popup->ClosePopup(false);
  // Thirty frames leave time for the popup to finish closing before its canvas is checked.
  for (int i = 0; i < 30; ++i) Frame();
  // If the offer were still open from the first ad, the last check could not tell whether the
  // second one had opened it again, so the test stops here.
  ASSERT_FALSE(Open());
  ads->SetTimer(100);
  ASSERT_TRUE(ads->TryShowInterstitial(nullptr, {}));
  Frame();
  EXPECT_FALSE(Open());
}

TEST_F(NoAdsPopupListenerTest, AGoneOrDisabledListenerOpensNothing) {
  NoAdsPopupListener* listener = Make();
  listener->SetEnabled(false);
  // The action is invoked directly, with no manager or ad involved, so the listener's own state is
  // all that is tested.
  AdsManager::OnFirstInterstitialFinished.Invoke();
  EXPECT_FALSE(Open());
  listener->SetEnabled(true);
  world.Destroy(listener->gameObject());
  Frame();
  // Checks that the destroyed listener removed its handler; a handler left behind would be called
  // by the next line on an object that no longer exists.
  EXPECT_TRUE(AdsManager::OnFirstInterstitialFinished.empty());
  AdsManager::OnFirstInterstitialFinished.Invoke();
  EXPECT_FALSE(Open());
}

}  // namespace
