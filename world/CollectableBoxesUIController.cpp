/*
 * Stores the two box counts and animates the widget that shows them. The static Increase methods
 * clamp and store a count, then invoke a change list with the old and new values; an enabled
 * widget hears this and runs Animate. Game events show and hide the counters through their scale,
 * while the labels are written at game start and by Animate. The two mode flags are only
 * remembered until lift-off reads them.
 */
#include "world/CollectableBoxesUIController.h"

#include <algorithm>

#include <string>

#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "engine/Mathf.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Label.h"

namespace Quillmark {

using Core::EventManager;

using Core::SaveManager;

// A function-local static is built on first use, so code in other source files can subscribe
// without depending on static initialisation order.
Core::DelegateList<void(int, int)>& CollectableBoxesUIController::OnLootBoxChanged() {
  static Core::DelegateList<void(int, int)> list;
  return list;
}

Core::DelegateList<void(int, int)>& CollectableBoxesUIController::OnVIPLootBoxChanged() {
  static Core::DelegateList<void(int, int)> list;
  return list;
}

void CollectableBoxesUIController::IncreaseLootBox(int amount) {
  const int old = SaveManager::GetInt(SaveManager::loot_box_collected, 0);
  // Taking 5 from 2 gives max(-3, 0) = 0, and listeners get (2, 0): the change as stored, not the
  // amount asked for.
  const int now = std::max(old + amount, 0);
  SaveManager::SetInt(SaveManager::loot_box_collected, now);
  if (!OnLootBoxChanged().empty()) OnLootBoxChanged().Invoke(old, now);
}

void CollectableBoxesUIController::IncreaseVIPLootBox(int amount) {
  const int old = SaveManager::GetInt(SaveManager::vip_collected, 0);
  const int now = std::max(old + amount, 0);
  SaveManager::SetInt(SaveManager::vip_collected, now);
  // Reset on every call, also when boxes are taken away, and before the listeners run.
  engine::PrefsStore::Instance().SetInt(VIPSpawned, 0);
  engine::PrefsStore::Instance().SetInt(VIPCount, 0);
  if (!OnVIPLootBoxChanged().empty()) OnVIPLootBoxChanged().Invoke(old, now);
}

void CollectableBoxesUIController::OnEnable() {
  subscriptions_.Add(EventManager::OnGameStarted, {this, &CollectableBoxesUIController::OnGameStartedHandler});
  subscriptions_.Add(EventManager::OnLiftOff, {this, &CollectableBoxesUIController::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnUserClaimedLevelEarnings,
                     {this, &CollectableBoxesUIController::OnUserClaimedLevelEarningsHandler});
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &CollectableBoxesUIController::OnHighScoreModeHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &CollectableBoxesUIController::OnPvpModeHandler});
  subscriptions_.Add(OnLootBoxChanged(), {this, &CollectableBoxesUIController::OnLootBoxChangedHandler});
  subscriptions_.Add(OnVIPLootBoxChanged(), {this, &CollectableBoxesUIController::OnVIPLootBoxChangedHandler});
  subscriptions_.Add(EventManager::Vector3Event, {this, &CollectableBoxesUIController::Vector3EventHandler});
}

void CollectableBoxesUIController::OnDisable() {
  subscriptions_.Clear();
  hide_.Kill();
}

// Scale 0 hides a counter but leaves its object active, so Animate can bring it back by scaling
// alone.
void CollectableBoxesUIController::Show(engine::GameObject* element, bool on) {
  if (element) element->transform().localScale = glm::vec3(on ? 1.0f : 0.0f);
}

namespace {
void SetCount(engine::Label* label, int value) {
  if (label) label->text = std::to_string(value);
}
}  // namespace

void CollectableBoxesUIController::OnGameStartedHandler() {
  SetCount(currentLootBoxTxt.Get(), SaveManager::GetInt(SaveManager::loot_box_collected, 0));
  SetCount(currentVIPBoxTxt.Get(), SaveManager::GetInt(SaveManager::vip_collected, 0));
  Show(lootBoxUI.Get(), true);
  Show(VIPBoxUI.Get(), true);
  if (engine::GameObject* group = preLiftOffLayoutGroup.Get()) group->SetActive(true);
  // Without this, a second start 2 s after the first would be hidden after only 1 s by the first
  // timer.
  hide_.Kill();
  engine::Ref<CollectableBoxesUIController> self(this);
  hide_ = engine::After(
      world(), kShowSeconds,
      [self] {
        CollectableBoxesUIController* w = self.Get();
        if (!w) return;
        if (engine::GameObject* group = w->preLiftOffLayoutGroup.Get()) group->SetActive(false);
        Show(w->lootBoxUI.Get(), false);
        Show(w->VIPBoxUI.Get(), false);
      },
      true, engine::Ref<engine::Object>(this));
}

void CollectableBoxesUIController::OnLiftOffHandler(RocketController*) {
  if (isHighScore || isPvpMode) return;
  Show(VIPBoxUI.Get(), SaveManager::GetInt(SaveManager::vip_collected, 0) > 0);
  Show(lootBoxUI.Get(), SaveManager::GetInt(SaveManager::loot_box_collected, 0) > 0);
  if (engine::GameObject* group = preLiftOffLayoutGroup.Get()) group->SetActive(false);
}

void CollectableBoxesUIController::OnUserClaimedLevelEarningsHandler() {
  Show(lootBoxUI.Get(), false);
  Show(VIPBoxUI.Get(), false);
}

// Takes effect at the next lift-off; counters already on screen do not change.
void CollectableBoxesUIController::OnHighScoreModeHandler(bool active) { isHighScore = active; }

void CollectableBoxesUIController::OnPvpModeHandler(bool pvp) { isPvpMode = pvp; }

void CollectableBoxesUIController::OnLootBoxChangedHandler(int oldValue, int newValue) {
  Animate(lootBoxUI.Get(), currentLootBoxTxt.Get(), oldValue, newValue);
}

void CollectableBoxesUIController::OnVIPLootBoxChangedHandler(int oldValue, int newValue) {
  Animate(VIPBoxUI.Get(), currentVIPBoxTxt.Get(), oldValue, newValue);
}

// Answers the event with the widget's position instead of acting on it.
glm::vec3 CollectableBoxesUIController::Vector3EventHandler() { return transform().position(); }

// Plays up to three steps of 0.25 s each: the punch, a count-up for gains of more than one, and a
// settle to scale 1 with the final number. The element stays shown afterwards, even at 0, until
// the hide timer or another handler hides it.
void CollectableBoxesUIController::Animate(engine::GameObject* element, engine::Label* label, int oldValue,
                                           int newValue) {
  if (!element) return;
  Show(element, true);
  engine::TweenSystem& tweens = engine::Tweens(world());
  // The callbacks run later and may outlive the element, the label or this widget, so they hold
  // Refs and do not capture this.
  engine::Ref<engine::GameObject> el(element);
  engine::Ref<engine::Label> text(label);
  auto settle = [el, text, newValue] {
    engine::GameObject* e = el.Get();
    if (!e) return;
    engine::Tweens(e->world()).Scale(e->transform(), 1.0f, kPopSeconds);
    SetCount(text.Get(), newValue);
  };
  tweens.PunchScale(element->transform(), kPunch, kPopSeconds, 10, 1.0f).OnComplete([el, text, oldValue, newValue, settle] {
    engine::GameObject* e = el.Get();
    if (!e) return;
    // A gain of one and every loss go straight to settle: 2 to 3 and 5 to 1 both change in a
    // single step.
    if (newValue - oldValue > 1) {
      // Count up through the values between.
      auto t = std::make_shared<float>(0.0f);
      // The getter and the setter share t, which the lambdas keep alive after this callback
      // returns.
      engine::Tweens(e->world())
          .To<float>([t] { return *t; },
                     [t, text, oldValue, newValue](float x) {
                       *t = x;
                       // The cast drops the fraction: going from 2 to 5, the label reads 3 at x =
                       // 0.5 (3.5 cut down). The closing settle writes the exact 5.
                       SetCount(text.Get(), static_cast<int>(engine::Mathf::Lerp(static_cast<float>(oldValue),
                                                                                 static_cast<float>(newValue), x)));
                     },
                     1.0f, kPopSeconds)
          .SetTarget(e)
          .OnComplete(settle);
    } else {
      settle();
    }
  });
}

}  // namespace Quillmark
