/*
 * Builds the Success state's screen as one object tree: two dims, a normal panel with score,
 * earnings and claim arc, and a race panel. BuildSuccessScreen makes the objects first, hands them
 * to SuccessUI through AddWired, and connects the clicks last, since the handlers need the
 * finished components. The claim arc comes from BuildClaimArc and reports its result back to
 * SuccessUI through a callback. Both panels and the arc start at zero scale, so they stay
 * invisible until their scale is raised.
 */
#include "app/screens/SuccessScreen.h"

#include <string>

#include "app/kit/AddWired.h"
#include "app/kit/ArcGauge.h"
#include "app/kit/NotReadyAnimation.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "app/screens/RootScreen.h"
#include "core/RemoteValueLibrary.h"
#include "core/RemoteVariableSO.h"
#include "core/ValueNames.h"
#include "flight/SuccessUI.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "flight/ClaimArcController.h"

namespace app::screens {

namespace {

using Quillmark::ClaimArcController;
using Quillmark::SuccessUI;

// A green dim says "well done" over the desk; the race has its own, darker one.
constexpr glm::vec4 kGreenDim{0.02f, 0.22f, 0.10f, 0.70f};
constexpr glm::vec4 kPvpDim{0.05f, 0.03f, 0.15f, 0.78f};
constexpr glm::vec4 kTokenGold{1.0f, 0.72f, 0.18f, 1.0f};
constexpr glm::vec4 kVideoViolet{0.62f, 0.30f, 0.95f, 1.0f};
constexpr glm::vec4 kLossRed{0.93f, 0.27f, 0.30f, 1.0f};

// The handler keeps a Ref and looks the target up at each click, so a click that comes after the
// target is gone does nothing instead of going through a stale pointer.
template <class T>
void OnClick(engine::Button* button, engine::Ref<T> target, void (T::*action)()) {
  button->onClick.Add(
      [target, action] {
        if (T* t = target.Get()) (t->*action)();
      },
      target.Get());
}

// A label that shows a lettered amount beside its coin or gem.
engine::Label* AmountRow(engine::World& w, const std::string& name, engine::GameObject* panel, float y,
                         glm::vec4 iconColor, const std::string& sprite, const std::string& glyph, bool gem) {
  engine::Image* icon =
      ui::Panel(w, name + "Icon", panel, {.size = {110, 110}, .position = {-170, y}}, iconColor, gem ? 22.0f : 0.0f,
                sprite);
  if (gem) {
    // Turned by 45 degrees, a square of 84 spans about 119 from corner to corner (84 x 1.414),
    // close to the 110 of the round coin. At the full 110 the gem would span about 156 and crowd
    // the amount.
    icon->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta = {84, 84};
    icon->gameObject()->transform().SetLocalEulerAngles({0, 0, 45});
  }
  if (!glyph.empty()) ui::Text(w, name + "Glyph", icon->gameObject(), {.stretch = true}, glyph, 64.0f);
  // Pivot and alignment are both left, so the text starts at x = -90 however long the amount gets,
  // and a number that counts up grows away from the icon.
  engine::Label* label =
      ui::Text(w, name + "Text", panel, {.pivot = {0.0f, 0.5f}, .size = {420, 110}, .position = {-90, y}}, "0", 84.0f);
  label->alignment = engine::TextAlign::Left;
  return label;
}

// Returns the arc with its gauge, texts and both buttons wired, but without onClaim: the caller
// sets that once the object that receives the claim exists.
ClaimArcController* BuildClaimArc(engine::World& w, engine::GameObject* panel, float speed,
                                  const std::string& textFormat) {
  engine::GameObject* arcObject = ui::Rect(w, "ClaimArc", panel, {.size = {900, 760}, .position = {0, -300}});
  const ui::ArcGauge gauge = ui::BuildArcGauge(w, "ClaimArcGauge", arcObject, 560.0f, -40.0f);
  engine::Label* reward = ui::Text(w, "ClaimRewardText", arcObject, {.size = {800, 110}, .position = {0, -130}}, "",
                                   86.0f, style::kCoinGold);

  engine::Button* claim =
      ui::Button(w, "ClaimButton", arcObject, {.size = {520, 150}, .position = {0, -280}}, "", style::kGo, 64.0f);
  // The claim button has two faces that fill the same rectangle, the video one and the token one.
  // The button's own caption is empty because the faces carry the words.
  engine::GameObject* video = ui::Rect(w, "ClaimVideo", claim->gameObject(), {.stretch = true});
  ui::Panel(w, "ClaimVideoBadge", video, {.anchor = {0.0f, 0.5f}, .size = {96, 96}, .position = {70, 0}}, kVideoViolet,
            0.0f, "circle");
  ui::Text(w, "ClaimVideoGlyph", video, {.anchor = {0.0f, 0.5f}, .size = {96, 96}, .position = {74, 0}}, "\u25B6",
           52.0f);
  ui::Text(w, "ClaimVideoText", video, {.stretch = true}, "   CLAIM", 68.0f);
  engine::GameObject* token = ui::Rect(w, "ClaimToken", claim->gameObject(), {.stretch = true});
  ui::Panel(w, "ClaimTokenBack", token, {.stretch = true}, kTokenGold, 52.0f);
  ui::Text(w, "ClaimTokenText", token, {.stretch = true}, "SKIP IT & CLAIM", 56.0f);
  // Only the video face is on at first; with both active the two captions would lie on top of each
  // other. The controller gets both faces below.
  token->SetActive(false);
  auto* animator = claim->gameObject()->AddComponent<engine::Animator>();
  animator->controller = ui::NotReadyController();

  // The background has zero alpha, so only the words are seen.
  engine::Button* noThanks =
      ui::Button(w, "NoThanksButton", arcObject, {.size = {360, 100}, .position = {0, -420}}, "No thanks",
                 glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), 48.0f);

  const auto& remote = Quillmark::Core::RemoteValueLibrary::Instance();
  auto* arc = AddWired<ClaimArcController>(arcObject, [&](ClaimArcController& a) {
    a.speed = speed;
    a.targetText = reward;
    a.textFormat = textFormat;
    // This can end up null: the cast gives null both when Find returns null and when the value
    // under that name is not a RemoteFloatSO.
    a.remoteNoThanksDelay = dynamic_cast<const Quillmark::Core::RemoteFloatSO*>(
        remote.Find(Quillmark::Core::RemoteNames::remoteNoThanksDelay.name));
    a.multipliers = gauge.segments;
    a.cursorPivot = gauge.needle;
    a.claimButton = claim;
    a.noThanksButton = noThanks;
    a.notReadyAnimator = animator;
    a.rewardedDefaultPanel = video;
    a.rewardedSkipItPanel = token;
  });
  // The clicks are bound after AddWired because they need the controller, which in turn needed the
  // buttons.
  engine::Ref<ClaimArcController> ref(arc);
  OnClick(claim, ref, &ClaimArcController::PressedClaim);
  OnClick(noThanks, ref, &ClaimArcController::PressedNoThanks);
  // The zero scale hides everything under ClaimArc, both buttons included, while the object itself
  // is not deactivated.
  arcObject->transform().localScale = glm::vec3(0.0f);
  return arc;
}

}  // namespace

// The arc speed and the text format are passed on to the claim arc unchanged. The result holds
// Refs to the two components a caller needs, SuccessUI and the arc.
SuccessScreen BuildSuccessScreen(engine::World& w, engine::GameObject* uiRoot, float arcSpeed,
                                 const std::string& textFormat) {
  engine::GameObject* go = RootScreenObject(w, kSuccessScreen, uiRoot, false);
  engine::Image* greenDim = ui::Panel(w, "SuccessDim", go, {.stretch = true}, kGreenDim);
  engine::Image* pvpDim = ui::Panel(w, "SuccessPvpDim", go, {.stretch = true}, kPvpDim);
  // The green dim is the starting look. Both dims stretch over the whole screen, so leaving this
  // one active would add its tint to the green.
  pvpDim->gameObject()->SetActive(false);

  // --- the normal panel
  engine::GameObject* panel = ui::Rect(w, "SuccessPanel", go, {.size = {960, 1500}, .position = {0, 40}});
  // The ribbon and the headline are siblings with the same anchor, height and y, which centres the
  // words on the ribbon. Move or resize them together; the headline is 20 narrower, so it keeps 10
  // free on either side.
  ui::Panel(w, "SuccessRibbon", panel, {.anchor = {0.5f, 1.0f}, .size = {900, 170}, .position = {0, -150}},
            style::kRibbonOrange, 60.0f);
  engine::Label* headline = ui::Text(w, "SuccessHeadline", panel,
                                     {.anchor = {0.5f, 1.0f}, .size = {880, 170}, .position = {0, -150}},
                                     "LEVEL COMPLETE!", 84.0f);
  engine::Label* scoreLabel = ui::Text(w, "SuccessScoreLabel", panel, {.size = {800, 90}, .position = {0, 490}},
                                       "SCORE", 64.0f, style::kToastYellow);
  engine::Label* score =
      ui::Text(w, "SuccessScoreText", panel, {.size = {800, 160}, .position = {0, 385}}, "0m", 140.0f);
  // The two amount rows are 115 apart (255 and 140) and their labels 110 high, which leaves a gap
  // of 5. A taller row needs new positions here.
  engine::Label* earn = AmountRow(w, "SuccessEarn", panel, 255, style::kCoinGold, "circle", "$", false);
  engine::Label* diamonds = AmountRow(w, "SuccessDiamond", panel, 140, style::kDiamondCyan, "rounded", "", true);
  ClaimArcController* arc = BuildClaimArc(w, panel, arcSpeed, textFormat);
  // The arc inside has a zero scale of its own, so it shows only when both the panel and the arc
  // have been scaled up.
  panel->transform().localScale = glm::vec3(0.0f);

  // --- the race panel
  engine::GameObject* pvp = ui::Rect(w, "PvpPanel", go, {.size = {940, 1200}, .position = {0, 40}});
  engine::Image* pvpBack = ui::Panel(w, "PvpFrame", pvp, {.stretch = true}, style::kFrameBlue, 76.0f);
  (void)pvpBack;
  engine::Image* pvpBody = ui::Panel(w, "PvpBody", pvp, {.stretch = true}, style::kPanelLight, 60.0f);
  // Insetting the body by 18 on each side leaves a border of the frame visible: 940 x 1200
  // outside, 904 x 1164 inside.
  pvpBody->gameObject()->GetComponent<engine::RectTransform>()->SetOffsets({18, 18}, {-18, -18});
  // The win and loss headers share one rectangle, and so do the claim and continue buttons below.
  // All four are left active here, so one of each pair has to be switched off before the panel is
  // shown.
  engine::Image* win = ui::Panel(w, "PvpHeaderWin", pvp, {.anchor = {0.5f, 1.0f}, .size = {760, 170}}, style::kGo, 60.0f);
  ui::Text(w, "PvpHeaderWinText", win->gameObject(), {.stretch = true}, "YOU WIN!", 96.0f);
  engine::Image* loss =
      ui::Panel(w, "PvpHeaderLoose", pvp, {.anchor = {0.5f, 1.0f}, .size = {760, 170}}, kLossRed, 60.0f);
  ui::Text(w, "PvpHeaderLooseText", loss->gameObject(), {.stretch = true}, "YOU LOSE", 96.0f);
  engine::Image* icon =
      ui::Panel(w, "PvpRocketIcon", pvp, {.size = {420, 420}, .position = {0, 170}}, style::kWhite, 0.0f);
  engine::Label* desc = ui::Text(w, "PvpDesc", pvp, {.size = {860, 220}, .position = {0, -160}}, "", 70.0f,
                                 style::kFrameBlue);
  engine::Button* pvpClaim =
      ui::Button(w, "PvpClaimButton", pvp, {.anchor = {0.5f, 0.0f}, .size = {560, 150}, .position = {0, 150}},
                 "CLAIM", style::kGo, 72.0f);
  engine::Button* pvpContinue =
      ui::Button(w, "PvpContinueButton", pvp, {.anchor = {0.5f, 0.0f}, .size = {560, 150}, .position = {0, 150}},
                 "CONTINUE", style::kFrameBlue, 72.0f);
  pvp->transform().localScale = glm::vec3(0.0f);

  auto* screen = AddWired<SuccessUI>(go, [&](SuccessUI& s) {
    s.claimMultiplier = arc;
    s.completePanel = panel;
    s.PVPPanel = pvp;
    s.PVPHeaderWin = win->gameObject();
    s.PVPHeaderLoose = loss->gameObject();
    s.PVPButtonContinue = pvpContinue->gameObject();
    s.PVPButtonClaim = pvpClaim->gameObject();
    s.PVPDesc = desc;
    s.PVPRocketIcon = icon;
    // SuccessUI gets the very button the arc uses, not a second one.
    s.claimButton = arc->claimButton;
    s.defaultGreenDim = greenDim;
    s.pvpDim = pvpDim;
    s.scoreTxt_Label = scoreLabel;
    s.scoreTxt = score;
    s.earnTxt = earn;
    s.diamondText = diamonds;
    s.completeText = headline;
  });
  engine::Ref<SuccessUI> ref(screen);
  // SuccessUI and the arc refer to each other, so the arc is made first and gets its callback only
  // now. The multiplier it passes goes straight to SuccessUI::ClaimButton.
  arc->onClaim = [ref](int multiplier) {
    if (ref) ref->ClaimButton(multiplier);
  };
  // Both race buttons run the same method; a win and a loss differ here only in caption and
  // colour.
  OnClick(pvpClaim, ref, &SuccessUI::PvpClaimButton);
  OnClick(pvpContinue, ref, &SuccessUI::PvpClaimButton);
  return {screen, arc};
}

}  // namespace app::screens
