/*
 * Builds the ad canvas once, then runs at most one full-screen ad at a time on it. Open records
 * which screen is up, zeroes the clock and stores the caller's callback; Update advances the
 * clock, and Refresh derives visibility, texts and the progress bar from those two values. Finish
 * is the single way back to no ad: it resets the state and then reports the result. The banner
 * lives outside this cycle: it is switched by SetBannerVisible and placed again in every
 * LateUpdate.
 */
#include "app/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/kit/UiBuilder.h"
#include "engine/World.h"
#include "engine/ui/UiSystem.h"
#include "platform/ads/MediationService.h"

namespace app {

namespace {

const glm::vec4 kInterstitialBackdrop{0.05f, 0.07f, 0.16f, 0.97f};
const glm::vec4 kRewardedBackdrop{0.16f, 0.06f, 0.30f, 0.97f};
const glm::vec4 kVideoPanel{0.32f, 0.16f, 0.56f, 1.0f};
const glm::vec4 kBarBack{0.08f, 0.04f, 0.14f, 1.0f};
const glm::vec4 kBarFill{1.0f, 0.78f, 0.15f, 1.0f};
const glm::vec4 kCloseColor{0.85f, 0.22f, 0.28f, 1.0f};
const glm::vec4 kBannerColor{0.93f, 0.94f, 0.97f, 1.0f};
const glm::vec4 kBannerText{0.18f, 0.2f, 0.3f, 1.0f};

// A full-screen backdrop that takes every press, so nothing of the game below reacts while an
// ad is up (a plain image would still let the press reach the world).
engine::GameObject* Backdrop(engine::World& w, const std::string& name, engine::GameObject* parent, glm::vec4 color) {
  auto* img = ui::Panel(w, name, parent, {.stretch = true}, color);
  // The button has no click handler; it is there to catch the press. Giving it equal normal and
  // pressed colours keeps the backdrop from changing tint when touched.
  auto* swallow = img->gameObject()->AddComponent<engine::Button>();
  swallow->pressedColor = swallow->normalColor;
  return img->gameObject();
}

// Looks for the caption as a Label on the button's first child. Without a child, or without a
// Label on it, nothing changes and the result is null.
engine::Label* SetCaption(engine::Button* button, const std::string& text) {
  auto* label = button->gameObject()->transform().childCount() > 0
                    ? button->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<engine::Label>()
                    : nullptr;
  if (label) label->text = text;
  return label;
}

}  // namespace

AdOverlay* AdOverlay::Create(engine::World& w, const AdOverlaySettings& settings) {
  auto* root = ui::MakeCanvas(w, "AdsOverlay", settings.sortOrder);
  w.DontDestroyOnLoad(root);

  // Banner first, so a full-screen ad draws over it.
  // Sized and placed every frame (PlaceBanner): its height is in the screen's pixels.
  auto* banner = ui::Panel(w, "AdBanner", root, {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .size = {0.0f, 0.0f}},
                           kBannerColor);
  auto* bannerRect = banner->gameObject()->GetComponent<engine::RectTransform>();
  // With the x anchors on opposite edges, a sizeDelta.x of 0 means the full canvas width. The y
  // anchors coincide, so sizeDelta.y is the height itself, which is what PlaceBanner writes.
  bannerRect->anchorMin = {0.0f, 0.0f};
  bannerRect->anchorMax = {1.0f, 0.0f};
  ui::Text(w, "AdBannerText", banner->gameObject(), {.stretch = true}, "AD  |  Your banner could be here", 44.0f,
           kBannerText, true)
      ->outlineWidth = 0.0f;
  banner->gameObject()->SetActive(false);

  auto* inter = Backdrop(w, "AdInterstitial", root, kInterstitialBackdrop);
  ui::Text(w, "AdInterstitialTitle", inter, {.size = {1000, 200}, .position = {0, 260}}, "AD", 200.0f,
           {1.0f, 0.85f, 0.2f, 1.0f});
  ui::Text(w, "AdInterstitialBody", inter, {.size = {1000, 200}, .position = {0, 20}},
           "A short break.\nYour rocket waits for you.", 64.0f);
  // The countdown and the close button share the top right corner; Refresh shows one or the other,
  // never both.
  auto* countdown =
      ui::Text(w, "AdInterstitialCountdown", inter,
               {.anchor = {1, 1}, .pivot = {1, 1}, .size = {420, 110}, .position = {-40, -60}}, "", 48.0f);
  auto* interClose = ui::Button(w, "AdInterstitialClose", inter,
                                {.anchor = {1, 1}, .pivot = {1, 1}, .size = {260, 110}, .position = {-40, -60}},
                                "CLOSE", kCloseColor, 52.0f);
  inter->SetActive(false);

  auto* rewarded = Backdrop(w, "AdRewarded", root, kRewardedBackdrop);
  ui::Text(w, "AdRewardedTitle", rewarded, {.size = {1000, 140}, .position = {0, 520}}, "REWARDED VIDEO", 96.0f,
           {1.0f, 0.85f, 0.2f, 1.0f});
  auto* video =
      ui::Panel(w, "AdRewardedVideo", rewarded, {.size = {920, 560}, .position = {0, 80}}, kVideoPanel, 40.0f);
  ui::Text(w, "AdRewardedVideoText", video->gameObject(), {.size = {860, 300}, .position = {0, 40}},
           "Watch to the end\nto earn your reward", 64.0f);
  ui::Panel(w, "AdRewardedBarBack", video->gameObject(),
            {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .size = {840, 48}, .position = {0, 40}}, kBarBack, 24.0f);
  // Has the same rectangle as the bar's back and is created after it, so it covers the back as
  // fillAmount grows from 0 to 1.
  auto* bar = ui::Panel(w, "AdRewardedBar", video->gameObject(),
                        {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .size = {840, 48}, .position = {0, 40}},
                        kBarFill, 24.0f);
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->fillAmount = 0.0f;
  auto* status = ui::Text(w, "AdRewardedStatus", rewarded, {.size = {1000, 120}, .position = {0, -320}}, "", 60.0f);
  auto* rewardedClose = ui::Button(w, "AdRewardedClose", rewarded,
                                   {.anchor = {1, 1}, .pivot = {1, 1}, .size = {260, 110}, .position = {-40, -60}},
                                   "CLOSE", kCloseColor, 52.0f);
  rewarded->SetActive(false);

  auto* overlay = root->AddComponent<AdOverlay>();
  overlay->settings_ = settings;
  overlay->interstitial_ = inter;
  overlay->rewarded_ = rewarded;
  overlay->banner_ = banner->gameObject();
  overlay->countdown_ = countdown;
  overlay->interstitialClose_ = interClose;
  overlay->rewardedClose_ = rewardedClose;
  overlay->rewardedBar_ = bar;
  overlay->rewardedStatus_ = status;
  // Both buttons go through the public close methods, so the countdown and watched checks hold
  // however a close is requested.
  interClose->onClick.Add([overlay] { overlay->CloseInterstitial(); }, overlay);
  rewardedClose->onClick.Add([overlay] { overlay->CloseRewarded(); }, overlay);
  overlay->Refresh();
  overlay->PlaceBanner();
  // It registered with the service on being added, before its parts existed.
  overlay->SetBannerVisible(platform::MediationService::Instance().bannerVisible());
  return overlay;
}

void AdOverlay::OnEnable() { platform::MediationService::Instance().SetPresenter(this); }

void AdOverlay::OnDisable() {
  // An ad torn down with the overlay still ends: the interstitial closes, the video is a skip.
  if (screen_ != Screen::None) Finish(platform::RewardedResult::Skipped);
  platform::MediationService::Instance().ClearPresenter(this);
}

void AdOverlay::PresentInterstitial(platform::AdDone done) { Open(Screen::Interstitial, std::move(done)); }
void AdOverlay::PresentRewarded(platform::AdDone done) { Open(Screen::Rewarded, std::move(done)); }

void AdOverlay::Open(Screen screen, platform::AdDone done) {
  // The earlier ad must end before the new state is written: Finish clears the screen and hands
  // out done_, so running it later would report to the new ad's callback.
  if (screen_ != Screen::None) Finish(platform::RewardedResult::Skipped);  // the service never overlaps ads
  screen_ = screen;
  elapsed_ = 0.0;
  done_ = std::move(done);
  Refresh();
}

void AdOverlay::SetBannerVisible(bool visible) {
  // The reference is empty until Create assigns it, although OnEnable has already registered the
  // overlay by then. A call in that gap is dropped, and Create applies the service's current state
  // at its end.
  if (banner_) banner_->SetActive(visible);
}

bool AdOverlay::interstitialClosable() const {
  return screen_ == Screen::Interstitial && Reached(settings_.interstitialCloseAfterSeconds);
}

bool AdOverlay::rewardedWatched() const {
  return screen_ == Screen::Rewarded && Reached(settings_.rewardedVideoSeconds);
}

float AdOverlay::rewardedProgress() const {
  if (screen_ != Screen::Rewarded) return 0.0f;
  // Halfway through a 6 second video, 3 / 6 gives 0.5. The length must not be zero here;
  // AdOverlaySettings::Load replaces zero and negative lengths.
  return std::clamp(static_cast<float>(elapsed_ / settings_.rewardedVideoSeconds), 0.0f, 1.0f);
}

bool AdOverlay::bannerShown() const { return banner_ && banner_->activeSelf(); }

void AdOverlay::CloseInterstitial() {
  // A player's close counts as Finished. An interstitial is reported as Skipped when Open replaces
  // it or OnDisable tears it down.
  if (interstitialClosable()) Finish(platform::RewardedResult::Finished);
}

void AdOverlay::CloseRewarded() {
  if (screen_ != Screen::Rewarded) return;
  // The result is worked out before Finish resets the clock. Closing a 6 second video at 4 seconds
  // gives Skipped, at 6 seconds Finished.
  Finish(rewardedWatched() ? platform::RewardedResult::Finished : platform::RewardedResult::Skipped);
}

// The state is reset and the callback moved out before it is called. The callback may therefore
// open another ad at once without having that ad's state wiped, and it cannot run twice for the
// same ad.
void AdOverlay::Finish(platform::RewardedResult result) {
  screen_ = Screen::None;
  elapsed_ = 0.0;
  auto done = std::exchange(done_, nullptr);
  Refresh();
  if (done) done(result);
}

void AdOverlay::Update() {
  if (screen_ == Screen::None) return;
  elapsed_ += world().time.unscaledDeltaTime;
  Refresh();
}

void AdOverlay::LateUpdate() { PlaceBanner(); }

void AdOverlay::PlaceBanner() {
  if (!banner_) return;
  auto* rect = banner_->GetComponent<engine::RectTransform>();
  auto* canvas = GetComponent<engine::Canvas>();
  if (!rect || !canvas) return;
  const engine::UiSystem& ui = engine::UiSystem::Install(world());
  // Turns density-independent pixels into screen pixels, then into canvas units. At 320 dpi and a
  // canvas scale of 1.5, a height of 50 becomes 50 * 2 / 1.5, about 66.7 units. A dpi that is
  // zero, negative or not finite counts as density 1, and a scale that is not positive counts as 1
  // so the divisions hold.
  const float density = std::isfinite(ui.dpi) && ui.dpi > 0.0f ? ui.dpi / 160.0f : 1.0f;
  const float scale = canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
  rect->sizeDelta.y = settings_.bannerHeight * density / scale;
  // The inset is already in screen pixels, so it is divided by the canvas scale but not multiplied
  // by density.
  rect->anchoredPosition.y = std::max(0.0f, ui.safeAreaInsets.y) / scale;
}

// Depends just on the current state, so it can be called at any time and repeated freely. It
// tolerates parts that are not there.
void AdOverlay::Refresh() {
  if (interstitial_) interstitial_->SetActive(screen_ == Screen::Interstitial);
  if (rewarded_) rewarded_->SetActive(screen_ == Screen::Rewarded);
  if (screen_ == Screen::Interstitial) {
    const bool closable = interstitialClosable();
    // Rounds up to whole seconds: of 3 seconds, 0 elapsed shows 3, 1.0 shows 2 and 2.5 shows 1.
    // Subtracting 1e-4 matches the tolerance in Reached, so a clock at 0.99999 already shows 2.
    const int left = static_cast<int>(std::ceil(settings_.interstitialCloseAfterSeconds - elapsed_ - 1e-4));
    if (countdown_) {
      countdown_->gameObject()->SetActive(!closable);
      countdown_->text = "Close in " + std::to_string(std::max(left, 1));
    }
    if (interstitialClose_) interstitialClose_->gameObject()->SetActive(closable);
  }
  if (screen_ == Screen::Rewarded) {
    const bool watched = rewardedWatched();
    if (rewardedBar_) rewardedBar_->fillAmount = rewardedProgress();
    const int left = static_cast<int>(std::ceil(settings_.rewardedVideoSeconds - elapsed_ - 1e-4));
    if (rewardedStatus_)
      rewardedStatus_->text =
          watched ? "Reward earned! Close to collect it." : "Reward in " + std::to_string(std::max(left, 1)) + " s";
    // Replaces the caption given in Create while the video runs, so the button says what closing
    // now would mean.
    if (rewardedClose_) SetCaption(rewardedClose_.Get(), watched ? "CLOSE" : "SKIP");
  }
}

}  // namespace app
