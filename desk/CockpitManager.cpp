/*
 * Drives the cockpit panel: it sells modules at a rising saved price, offers a free module that is
 * redrawn on a timer, and decides when the rocket may launch. Events do most of the steering:
 * currency and module changes re-check the buy button, while spawns, popups and the tutorial set
 * holds that CanLiftOff combines. The price is derived from the saved part index, so the index has
 * to move before ApplyRocketSkyModule runs. LiftOff and OnLiftOffHandler share launched_, which
 * keeps the launch button off once it is set.
 */
#include "desk/CockpitManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/RemoteVariableSO.h"
#include "core/SaveManager.h"
#include "core/ui/PopupBase.h"
#include "desk/DeskController.h"
#include "desk/InputManager.h"
#include "desk/ModuleDataSO.h"
#include "economy/CurrencyManager.h"
#include "economy/CurrencyType.h"
#include "economy/ReflectiveButton.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/IconLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "platform/analytics/AnalyticsParams.h"
#include "services/QuillAnalytics.h"
#include "services/RewardedOffer.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace Quillmark {

using Core::EventManager;
using Core::SaveManager;

namespace {

engine::Ref<CockpitManager> instance_;

// The draw's thresholds on r (both ends of [0, 1] can come up).
constexpr float kOneLevel = 0.4f;
// For an evenly spread r the bands hold 40, 26, 19, 10 and 5 percent of the draws, from one extra
// level up to the highest offers.
constexpr float kTwoLevels = 0.66f;
constexpr float kThreeLevels = 0.85f;
constexpr float kHighLevels = 0.95f;
constexpr float kBestOfferPulse = 1.05f;

}  // namespace

CockpitManager* CockpitManager::Instance() { return instance_.Get(); }

// --- price --------------------------------------------------------------------------------------

int CockpitManager::AddPartIndex() { return SaveManager::GetInt(SaveManager::add_part_index, kDefaultPartIndex); }

void CockpitManager::SetAddPartIndex(int value) { SaveManager::SetInt(SaveManager::add_part_index, value); }

int CockpitManager::AddPartCost() { return SaveManager::GetInt(SaveManager::add_part_cost, kDefaultPartCost); }

// Saves the price and repaints its label together, so the two agree. Start calls it with the price
// already saved, just to fill the label.
void CockpitManager::SetAddPartCost(int value) {
  SaveManager::SetInt(SaveManager::add_part_cost, value);
  if (engine::Label* label = addPartCostText.Get())
    label->text = Economy::CurrencyManager::GetLetteredCurrency(value, 2, true);
}

// The price grows with the square of the index. The cast makes the whole product 64-bit: index
// 20000 with coefficient 7 gives 2,800,000,000 before the offset, more than an int holds, and the
// last line cuts it to the int maximum instead of letting it wrap.
int CockpitManager::PriceFor(int index, int coefficient) {
  const int64_t raw = static_cast<int64_t>(index) * index * coefficient - kPriceOffset;
  if (raw < 1) {
    // A coefficient of 2 or less (a bad remote value) would make the price negative, and buying
    // would then add dollars. The cheapest module costs one dollar.
    engine::Log().warn("cockpit: price {} for module {} with coefficient {}; using 1", raw, index, coefficient);
    return 1;
  }
  return static_cast<int>(std::min<int64_t>(raw, std::numeric_limits<int>::max()));
}

void CockpitManager::ApplyRocketSkyModule() {
  // 7 stands in when no remote variable is assigned.
  const int coefficient = modulePriceIncreaseCoeff ? modulePriceIncreaseCoeff->GetValue() : 7;
  SetAddPartCost(PriceFor(AddPartIndex(), coefficient));
}

// --- lifecycle ----------------------------------------------------------------------------------

void CockpitManager::Awake() { instance_ = this; }

void CockpitManager::OnDestroy() {
  // Gives up the singleton only if it is still this object: when a newer cockpit has already run
  // Awake, its registration must survive the old one's destruction.
  if (instance_.Get() == this) instance_ = nullptr;
}

void CockpitManager::OnEnable() {
  auto& s = subscriptions_;
  s.Add(EventManager::OnGameStarted, {this, &CockpitManager::OnGameStartedHandler});
  s.Add(EventManager::OnRocketSpawned, {this, &CockpitManager::OnRocketSpawnedHandler});
  s.Add(EventManager::OnCurrencyChanged, {this, &CockpitManager::OnCurrencyChangedHandler});
  s.Add(EventManager::OnCurrencyIncrease, {this, &CockpitManager::OnUpgradeRelevantChangeHandler});
  s.Add(EventManager::OnRocketModuleChanged, {this, &CockpitManager::OnUpgradeRelevantChangeHandler});
  s.Add(EventManager::OnRocketEquipped, {this, &CockpitManager::OnRocketEquippedHandler});
  s.Add(EventManager::OnModuleBaseLevelUpgraded, {this, &CockpitManager::ResetRewardedButton});
  s.Add(EventManager::OnPurchaseSucceeded, {this, &CockpitManager::OnPurchaseSucceededHandler});
  s.Add(EventManager::OnLevelRetried, {this, &CockpitManager::OnLevelRetriedHandler});
  s.Add(EventManager::OnAnyPopupOpened, {this, &CockpitManager::OnAnyPopupOpenedHandler});
  s.Add(EventManager::OnTutorialStateCollectable, {this, &CockpitManager::OnTutorialStateCollectableHandler});
  s.Add(EventManager::OnHighScoreMode, {this, &CockpitManager::OnHighScoreModeHandler});
  s.Add(EventManager::OnPvpMode, {this, &CockpitManager::OnPvpModeHandler});
  s.Add(EventManager::OnShopPanelVisualChanged, {this, &CockpitManager::OnPopupVisualChangedHandler});
  s.Add(EventManager::OnPlanetsCanvasVisualChanged, {this, &CockpitManager::OnPopupVisualChangedHandler});
  s.Add(EventManager::OnSkillSelectionUIVisualChanged, {this, &CockpitManager::OnPopupVisualChangedHandler});
  s.Add(EventManager::OnRocketUnlockCanvasVisualChanged, {this, &CockpitManager::OnPopupVisualChangedHandler});
  s.Add(EventManager::OnUpgradePanelVisualChanged, {this, &CockpitManager::OnPopupVisualChangedHandler});
  // Any launch (the developer panel's, a script's) ends the launch button for the scene.
  s.Add(EventManager::OnLiftOff, {this, &CockpitManager::OnLiftOffHandler});
  RefreshLiftOffButton();
}

void CockpitManager::OnDisable() { subscriptions_.Clear(); }

void CockpitManager::Start() {
  _currencyManager = Economy::CurrencyManager::Instance();
  SetAddPartCost(AddPartCost());
  RefreshLiftOffButton();
}

void CockpitManager::Update() {
  _timer -= world().time.deltaTime;
  // Runs before the fill is computed, so the frame in which an offer expires already shows the
  // full time of the next one. A very long frame still causes a single redraw, because the timer
  // is set anew rather than topped up.
  if (_timer <= 0.0f) ResetRewardedButton();
  if (engine::Image* fill = timerImage.Get()) fill->fillAmount = std::clamp(_timer / kOfferSeconds, 0.0f, 1.0f);
}

// --- reaching the scene -------------------------------------------------------------------------

DeskController* CockpitManager::Desk() const {
  InstanceManager::Managers* m = InstanceManager::Managers::instance();
  return m ? m->deskController.Get() : nullptr;
}

Economy::CurrencyManager* CockpitManager::Wallet() const {
  // The cached wallet is set in Start; an event arriving earlier, or after that wallet is gone,
  // falls through to the singleton.
  if (Economy::CurrencyManager* wallet = _currencyManager.Get()) return wallet;
  return Economy::CurrencyManager::Instance();
}

bool CockpitManager::CheckFreeSlot() const {
  const DeskController* desk = Desk();
  // No desk counts as no free slot, so callers need no null check of their own.
  return desk && desk->CheckFreeSlot();
}

bool CockpitManager::CheckIsRocketAvailable() const {
  RocketManager* rockets = _rocketManager.Get();
  // _rocketManager is filled by the first OnRocketSpawned; until then the manager is looked up for
  // this call without being stored.
  if (!rockets)
    if (InstanceManager::Managers* m = InstanceManager::Managers::instance()) rockets = m->rocketManager.Get();
  const RocketController* rocket = rockets ? rockets->userRc.Get() : nullptr;
  return rocket && rocket->isRocketAvailable;
}

// --- buying -------------------------------------------------------------------------------------

void CockpitManager::AddPart() {
  Economy::CurrencyManager* wallet = Wallet();
  const int cost = AddPartCost();
  if (CheckIsRocketAvailable() && wallet && wallet->CheckCurrencyIsAvailable(cost)) {
    // The desk refuses a module when every cell is taken (gift boxes may have filled it since
    // the button was last checked): then nothing is paid and the price stays.
    if (!CheckFreeSlot()) {
      EventManager::OnMessageSent.Raise(DeskController::NoFreeSlotMessage, glm::vec2(0.0f), 1.0f);
      CheckUpgradeAvailable();
      return;
    }
    // cost was read before anything changed, so the wallet pays the price that was checked. The
    // index then goes up and the next price follows from it: with coefficient 7, moving from index
    // 10 to 11 takes the price from 700 to 847, each less kPriceOffset.
    wallet->Decrease(CurrencyType::Dollar, cost);
    EventManager::OnAddPart.Raise();
    SetAddPartIndex(AddPartIndex() + 1);
    ApplyRocketSkyModule();
    // Repeated after the price rise: a wallet that could pay for this module may fall short of the
    // next one.
    CheckUpgradeAvailable();
    return;
  }
  EventManager::OnMessageSent.Raise(CapMessage, glm::vec2(0.0f), 1.0f);
  CheckUpgradeAvailable();
}

void CockpitManager::CheckUpgradeAvailable() {
  EventManager::OnAnyUpgradeHappenedBasedDollarCurrency.Raise();
  CheckAddPartAvailable();
}

void CockpitManager::CheckAddPartAvailable() {
  const Economy::CurrencyManager* wallet = Wallet();
  // The same price and cell conditions that AddPart tests again at the tap; a missing wallet or
  // desk switches the button off.
  const bool can = wallet && wallet->CheckCurrencyIsAvailable(AddPartCost()) && CheckFreeSlot();
  if (Economy::ReflectiveButton* button = addModuleButton.Get()) button->SetInteractable(can);
}

// --- the free offer -----------------------------------------------------------------------------

CockpitManager::Offer CockpitManager::DrawOffer(float r) {
  // Without planet data the cap is level 2.
  int max = 2;
  if (planetsData && planetsData->Length() > 0)
    max = planetsData->At(PlanetManager::GetCurrentPlanetIndex()).ComponentMaxLevel();
  const int spawn = DeskController::ModuleSpawnLevel();

  // extra is added to the spawn level, and the clamp below has the last word. With spawn level 3,
  // cap 8 and r = 0.7, extra is 3 and the offer is level 6. In the fourth band a cap of 5 or less
  // would leave Range nothing to draw from, so extra is the cap itself there, which the clamp then
  // brings back to the cap.
  int extra;
  if (r <= kOneLevel)
    extra = 1;
  else if (r <= kTwoLevels)
    extra = 2;
  else if (r <= kThreeLevels)
    extra = 3;
  else if (r <= kHighLevels)
    extra = max - 1 <= 4 ? max : world().random.Range(4, max - 1);
  else
    extra = max - 1;

  // One level above the spawn level, never above the planet's cap (a spawn level already at
  // the cap offers the cap).
  const int low = std::min(spawn + 1, max);
  Offer offer;
  offer.level = std::min(std::clamp(spawn + extra, low, std::max(low, max)), InputManager::maxMergeLevel);
  // A high r alone is not enough: the cap must leave room for two levels above the spawn level.
  // With spawn level 4 and cap 5, r = 0.9 offers level 5, one step up, and it is not marked as
  // best.
  offer.best = r > kTwoLevels && max >= spawn + 2;

  RocketPartType kind;
  const DeskController* desk = Desk();
  // A kind is drawn by its place in the desk's list, so one listed twice comes up twice as often.
  // The upper bound of Range is exclusive, which is why size() can be passed as it is.
  if (desk && !desk->moduleTypes.empty())
    kind = desk->moduleTypes[static_cast<size_t>(world().random.Range(0, static_cast<int>(desk->moduleTypes.size())))];
  else
    kind = static_cast<RocketPartType>(world().random.Range(1, 4));
  // Translates the desk's kind into the spawn event's own enum; anything other than a heat shield
  // or fuel tank becomes a booster.
  switch (kind) {
    case RocketPartType::HeatShield:
      offer.part = SpawnPart::HeatShield;
      break;
    case RocketPartType::FuelTank:
      offer.part = SpawnPart::FuelTank;
      break;
    default:
      offer.part = SpawnPart::Booster;
      break;
  }
  return offer;
}

// Swaps between the skip and video panels by whether the wallet holds a skip token, then draws a
// new offer. Part and level are stored because FreePart reads them at the tap. Each call restarts
// the full offer time, even when the old offer had some left.
void CockpitManager::ResetRewardedButton() {
  const Economy::CurrencyManager* wallet = Wallet();
  const bool token = wallet && wallet->CheckSkipItIsAvailable();
  if (engine::GameObject* skip = rewardedSkipItPanel.Get()) skip->SetActive(token);
  if (engine::GameObject* video = rewardedDefaultPanel.Get()) video->SetActive(!token);

  const Offer offer = DrawOffer(world().random.Value());
  _randomPart = offer.part;
  _randomPartLevel = offer.level;
  ShowOffer(offer);
  _timer = kOfferSeconds;
}

void CockpitManager::ShowOffer(const Offer& offer) {
  if (offer.best) {
    if (engine::Image* image = rwButtonImage.Get()) image->color = bestOfferRwButtonColor;
    if (engine::GameObject* o = bestOfferOutline.Get()) o->SetActive(true);
    if (engine::GameObject* o = bestOffer.Get()) o->SetActive(true);
    // One pulse at a time: a best offer drawn after another restarts it from rest.
    if (!_bestOfferTween.IsActive()) BestOfferScalePingPong(1.0f, kBestOfferPulse);
  } else {
    if (engine::Image* image = rwButtonImage.Get()) image->color = rwButtonDefaultColor;
    // The pulse is killed before the scale goes back to 1; a live tween would overwrite that value
    // on its next step.
    _bestOfferTween.Kill();
    if (engine::GameObject* o = bestOffer.Get()) {
      o->transform().localScale = glm::vec3(1.0f);
      o->SetActive(false);
    }
    if (engine::GameObject* o = bestOfferOutline.Get()) o->SetActive(false);
  }
  if (engine::Label* text = rwModuleText.Get()) text->text = "LVL " + std::to_string(offer.level);
  if (auto kind = KindOf(offer.part)) ShowModuleIcon(*kind, offer.level);
}

void CockpitManager::ShowModuleIcon(RocketPartType kind, int level) {
  engine::Image* icon = rwModuleIcon.Get();
  if (!icon || !moduleData) return;
  const ModuleLevelSO* entry = moduleData->Entry(kind, level);
  if (!entry) return;
  // The icon is the module's own mesh, registered the first time that look is offered.
  engine::IconLibrary& icons = engine::IconLibrary::Of(world());
  // Registration goes by the icon key, so looks that share a key show whichever was registered
  // first. A mesh without a material is drawn white with no emission.
  if (!icons.Find(entry->icon)) {
    const ModuleLook& look = moduleData->LookOf(kind, level);
    engine::IconSource source;
    if (look.mesh)
      source.parts.push_back({look.mesh,
                              look.material ? look.material->color : glm::vec4(1.0f),
                              look.material ? look.material->emission : glm::vec3(0.0f),
                              {},
                              glm::mat4(1.0f)});
    if (look.accentMesh)
      source.parts.push_back({look.accentMesh,
                              look.accentMaterial ? look.accentMaterial->color : glm::vec4(1.0f),
                              look.accentMaterial ? look.accentMaterial->emission : glm::vec3(0.0f),
                              {},
                              glm::mat4(1.0f)});
    if (const ModuleKindStyle* style = moduleData->StyleOf(kind)) source.fallbackColor = style->bodyColor;
    icons.Register(entry->icon, std::move(source));
  }
  icon->icon = entry->icon;
}

// One leg of an endless pulse: the completion callback starts the next leg with the ends swapped,
// so the scale runs to 1.05, back to 1, and on. from does not set where this leg begins; it is the
// target of the next one. Killing _bestOfferTween breaks the chain.
void CockpitManager::BestOfferScalePingPong(float from, float to) {
  engine::GameObject* target = bestOffer.Get();
  if (!target) return;
  engine::Ref<CockpitManager> self(this);
  _bestOfferTween =
      engine::Tweens(world()).Scale(target->transform(), to, kBestOfferPulseSeconds).OnComplete([self, from, to] {
        if (CockpitManager* cockpit = self.Get()) cockpit->BestOfferScalePingPong(to, from);
      });
}

void CockpitManager::FreePart() {
  // The module granted is the one on the button when it was tapped: the offer is drawn again
  // every 10 s, and the game clock runs on while a video plays.
  const Offer tapped{_randomPart, _randomPartLevel, false};
  // The reward may arrive after this cockpit is gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<CockpitManager> self(this);
  auto grant = [self, tapped] {
    if (CockpitManager* cockpit = self.Get()) cockpit->GrantOffer(tapped);
  };
  // A false result means the offer could not be started, and the button plays its not-ready
  // animation.
  if (!Services::RewardedOffer::Tap(std::move(grant), nullptr, nullptr,
                                    Services::QuillAnalytics::ButtonsParams::FreeModule)) {
    if (engine::Animator* animator = notReadyAnimator.Get()) animator->SetTrigger(NotReady);
  }
}

void CockpitManager::GrantOffer(Offer offer) {
  // The cell is checked now rather than at the tap, because the desk may have filled in between. A
  // free module moves the index and price on just as a bought one does.
  if (CheckFreeSlot()) {
    EventManager::OnAddPartRewarded.Raise(offer.part, offer.level);
    SetAddPartIndex(AddPartIndex() + 1);
    ApplyRocketSkyModule();
  } else if (Economy::CurrencyManager* wallet = Wallet()) {
    // With no cell free the player gets the current module price in dollars instead, and index and
    // price stay where they are.
    const int cost = AddPartCost();
    wallet->Increase(CurrencyType::Dollar, cost);
    // The coins fly from the offer's icon, in screen pixels as the coin burst expects.
    glm::vec3 from(0.0f);
    if (engine::Image* icon = rwModuleIcon.Get())
      if (auto at = engine::UiSystem::ScreenCenterOf(*icon->gameObject())) from = glm::vec3(*at, 0.0f);
    EventManager::OnCurrencyIncreasedAnimation.Raise(cost, from, true);
  }
  ResetRewardedButton();
  CheckUpgradeAvailable();
}

// --- launching ----------------------------------------------------------------------------------

bool CockpitManager::CanLiftOff() const { return !spawnHold_ && popupCount_ == 0 && !tutorialHold_ && !launched_; }

// Has to be called after every change to a flag or count that CanLiftOff reads, since the button
// keeps its last state until then.
void CockpitManager::RefreshLiftOffButton() {
  if (engine::Button* button = liftOffBtn.Get()) button->interactable = CanLiftOff();
}

void CockpitManager::LiftOff() {
  // Tested again at the tap, so a call that does not come through the button obeys the same holds.
  if (!CanLiftOff()) return;
  RocketManager* rockets = _rocketManager.Get();
  RocketController* rocket = rockets ? rockets->userRc.Get() : nullptr;
  // Leaves before launched_ is set, so a tap made without a rocket does not use up the launch.
  if (!rocket) return;
  // Off for the rest of the scene before anyone hears of the launch: a second tap in the same
  // frame (or a handler that taps again) launches nothing.
  launched_ = true;
  RefreshLiftOffButton();
  ScalePanel(0.0f);
  EventManager::OnLiftOff.Raise(rocket);
}

void CockpitManager::OnLiftOffHandler(RocketController*) {
  // A launch made by LiftOff has already set the flag and ends here; one raised elsewhere goes on
  // to switch the button off and shrink the panel.
  if (launched_) return;
  launched_ = true;
  RefreshLiftOffButton();
  ScalePanel(0.0f);
}

void CockpitManager::KillLiftOffDelay() {
  liftOffDelay_.Kill();
  // The killed callback was what would have lifted the hold, so it is lifted here; otherwise the
  // button would stay off until another spawn's delay ran out.
  spawnHold_ = false;
  RefreshLiftOffButton();
}

void CockpitManager::ScalePanel(float to) {
  engine::TweenSystem& tweens = engine::Tweens(world());
  // Earlier tweens on the panel go first, so a popup closing while the panel still shrinks does
  // not leave two tweens pulling at one scale.
  tweens.KillTweensOf(transform());
  tweens.Scale(transform(), to, kPanelSeconds);
}

// --- handlers -----------------------------------------------------------------------------------

void CockpitManager::OnGameStartedHandler() {
  CheckUpgradeAvailable();
  ResetRewardedButton();
}

void CockpitManager::OnRocketSpawnedHandler(RocketController*) {
  if (InstanceManager::Managers* m = InstanceManager::Managers::instance()) _rocketManager = m->rocketManager;
  spawnHold_ = true;
  RefreshLiftOffButton();
  // A second spawn during the hold cancels the first timer, which would otherwise end the new hold
  // early.
  liftOffDelay_.Kill();
  engine::Ref<CockpitManager> self(this);
  liftOffDelay_ = engine::After(
      world(), kLiftOffHoldSeconds,
      [self] {
        if (CockpitManager* cockpit = self.Get()) {
          cockpit->spawnHold_ = false;
          cockpit->RefreshLiftOffButton();
        }
      },
      true, this);
}

void CockpitManager::OnCurrencyChangedHandler(CurrencyType) { CheckAddPartAvailable(); }

void CockpitManager::OnUpgradeRelevantChangeHandler() { CheckUpgradeAvailable(); }

void CockpitManager::OnRocketEquippedHandler(bool) { CheckUpgradeAvailable(); }

void CockpitManager::OnPurchaseSucceededHandler() {
  CheckAddPartAvailable();
  ResetRewardedButton();
}

void CockpitManager::OnLevelRetriedHandler() {
  // Kills a running shrink before setting the scale at once; the tween would otherwise carry on
  // and shrink the panel again.
  engine::Tweens(world()).KillTweensOf(transform());
  transform().localScale = glm::vec3(kPanelScale);
}

void CockpitManager::OnAnyPopupOpenedHandler(bool open) {
  // Every open is matched by a close; a stray close never takes the count below 0, where it
  // would let the button go live while a popup is still up.
  popupCount_ = open ? popupCount_ + 1 : std::max(0, popupCount_ - 1);
  // With two popups open, closing one leaves the count at 1 and the button stays off.
  RefreshLiftOffButton();
}

void CockpitManager::OnTutorialStateCollectableHandler(bool playing) {
  tutorialHold_ = playing;
  RefreshLiftOffButton();
}

void CockpitManager::OnHighScoreModeHandler(bool active) {
  // The two modes keep separate flags, so leaving one while the other is active does not bring the
  // module buttons back.
  isHighScoreMode = active;
  GameModeCheckVisibility();
}

void CockpitManager::OnPvpModeHandler(bool active) {
  isPvpMode = active;
  GameModeCheckVisibility();
}

void CockpitManager::OnPopupVisualChangedHandler(PopupBase* popup) {
  if (launched_) return;  // the panel stays away once the rocket is off
  // A null popup counts as closed and brings the panel back. This path moves only the panel; the
  // launch button follows popupCount_.
  const bool open = popup && popup->IsOpen();
  ScalePanel(open ? 0.0f : kPanelScale);
}

void CockpitManager::GameModeCheckVisibility() {
  const bool show = !isHighScoreMode && !isPvpMode;
  if (engine::GameObject* o = AddModule.Get()) o->SetActive(show);
  if (engine::GameObject* o = AddRWModule.Get()) o->SetActive(show);
}

}  // namespace Quillmark
