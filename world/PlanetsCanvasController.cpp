/*
 * Opens and closes the idle panel and keeps its button and alert bell in step with the game.
 * OpenPopup starts the lift-off loop and the cash-box list, marks the panel open, then moves the
 * camera, cockpit and target planet out of the way; ClosePopup undoes each of these. Both need the
 * references that OnPlanetSpawnedHandler collects and skip the steps whose reference is still
 * empty. The remaining handlers, subscribed in OnEnable, show, hide or scale the button as other
 * popups and the flight come and go.
 */
#include "world/PlanetsCanvasController.h"

#include "core/EventManager.h"
#include "core/InterEventManager.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "core/ui/UiSound.h"
#include "world/IdleAllCashBoxesController.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "services/QuillAnalytics.h"
#include "world/Planet.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace Quillmark {

// Asks afresh on every call, so a changed index is seen at once; an injected function takes
// precedence over the save.
int PlanetsCanvasController::CurrentIndex() const {
  return currentPlanetIndex ? currentPlanetIndex() : Core::SaveManager::GetInt(Core::SaveManager::currentPlanet, 0);
}

// Walks planets 0 to the current one inclusive, stopping at the chain's end because the stored
// index can run past it. Only a box's first slot counts, and each comparison adds 0 or 1: with the
// current planet at 3 and full boxes on 0 and 2, the result is 2.
int PlanetsCanvasController::CountFullBoxes() const {
  if (!planetsData) return 0;
  const int current = CurrentIndex();
  int full = 0;
  for (int p = 0; p <= current && p < planetsData->Length(); ++p) {
    const PlanetData& d = planetsData->data[static_cast<size_t>(p)];
    if (d.isDummy || d.idleParameters.cashBox.cashBoxSlotList.empty()) continue;
    const Economy::CashBoxSlot& slot = d.idleParameters.cashBox.cashBoxSlotList.front();
    full += slot.GetCurrent(p) >= slot.cappacity;
  }
  return full;
}

// The loop counts real time: the panel's demonstration runs whatever the game's time scale.
void PlanetsCanvasController::LiftOffArriveLoop() {
  // Ends any loop still pending, so that two never raise the events side by side.
  liftOffArriveLoopTween_.Kill();
  engine::Ref<PlanetsCanvasController> self(this);
  liftOffArriveLoopTween_ = engine::After(
      world(), kLoopStepSeconds,
      [self] {
        if (!self) return;
        Core::EventManager::OnIdleRocketLiftOff.Raise();
        // The same handle now holds the second step, so a single Kill in ClosePopup stops the loop
        // whichever half is waiting.
        self->liftOffArriveLoopTween_ = engine::After(
            self->world(), kLoopStepSeconds,
            [self] {
              if (!self) return;
              Core::EventManager::OnIdleRocketArrive.Raise();
              self->LiftOffArriveLoop();
            },
            true, engine::Ref<engine::Object>(self.Get()));
      },
      true, engine::Ref<engine::Object>(this));
}

void PlanetsCanvasController::ShowPlanet() {
  if (planetManager_ && planetManager_->idlePlanet) planetManager_->idlePlanet->gameObject()->SetActive(true);
  // At has no record to fall back on in an empty chain, so the length is tested first.
  if (planetName && planetsData && planetsData->Length() > 0)
    planetName->text = planetsData->At(CurrentIndex()).planetParameters.planetName;
}

void PlanetsCanvasController::OpenPopup() {
  if (IsOpen()) {
    ClosePopup();
    return;
  }
  LiftOffArriveLoop();
  if (idleAllCashBoxesController) idleAllCashBoxesController->Initialize();
  Core::EventManager::OnPlanetsCanvasOpened.Raise();
  if (alertBell) alertBell->SetActive(false);
  Core::InterEventManager::OnUserOpenPlanetShopPopUp.Raise();
  // The state changes before the event goes out, because listeners get the popup itself and may
  // ask it IsOpen, as the handlers below do with other popups.
  SetIsOpen(true);
  Core::EventManager::OnPlanetsCanvasVisualChanged.Raise(this);
  ShowPlanet();
  if (backgroundDim) backgroundDim->SetActive(true);
  if (idlePanel) {
    engine::TweenSystem& tweens = engine::Tweens(world());
    // A closing tween may still be shrinking the panel; without the kill, both would drive the
    // same scale.
    tweens.KillTweensOf(idlePanel->transform());
    tweens.Scale(idlePanel->transform(), 1.0f, 0.2f);
  }
  Core::EventManager::OnAnyPopupOpened.Raise(true);
  // The target planet's parent sits at the scene root, so its local y is its world y.
  if (targetPlanetParent_) {
    targetPlanetParent_->transform().localPosition.y = kOpenTargetY;
  }
  if (planetVCam_) planetVCam_->priority = 20;
  if (cockpitCanvas) cockpitCanvas->SetEnabled(false);
  // The event carries the new total, so the first opening sends 1. A press that closes the panel
  // returned earlier and is not counted.
  const int visits = Core::SaveManager::GetInt(Core::SaveManager::IdlePanelVisitCount, 0) + 1;
  Services::QuillAnalytics::SendEvent("idle_panel_visit", visits);
  Core::SaveManager::SetInt(Core::SaveManager::IdlePanelVisitCount, visits);
}

void PlanetsCanvasController::ClosePopup() {
  if (idleAllCashBoxesController) idleAllCashBoxesController->Stop();
  // Stops the demonstration before the rest is put back, so no further lift-off or arrival is
  // raised for a closed panel.
  liftOffArriveLoopTween_.Kill();
  SetIsOpen(false);
  Core::EventManager::OnPlanetsCanvasVisualChanged.Raise(this);
  PlayUiSound("close_buttons_2", 0.3f);
  if (backgroundDim) backgroundDim->SetActive(false);
  if (idlePanel) {
    engine::TweenSystem& tweens = engine::Tweens(world());
    tweens.KillTweensOf(idlePanel->transform());
    tweens.Scale(idlePanel->transform(), 0.0f, 0.2f);
  }
  Core::EventManager::OnAnyPopupOpened.Raise(false);
  if (alertBell) alertBell->SetActive(false);
  if (planetVCam_) planetVCam_->priority = 0;
  // The height comes from the planet's record, so nothing had to be remembered on opening. Only y
  // is written back: the parent keeps its sideways offset.
  if (targetPlanetParent_ && targetPlanet_ && planetsData) {
    const float height = planetsData->At(targetPlanet_->planetIndex).planetParameters.height;
    targetPlanetParent_->transform().localPosition.y = height;
    targetPlanet_->transform().localPosition = glm::vec3(0.0f);
  }
  if (planetName && planetsData && planetsData->Length() > 0)
    planetName->text = planetsData->At(CurrentIndex()).planetParameters.planetName;
  if (cockpitCanvas) cockpitCanvas->SetEnabled(true);
  if (planetManager_) {
    if (planetManager_->idlePlanet) planetManager_->idlePlanet->gameObject()->SetActive(false);
  }
}

// The planet index is ignored, since the bell shows a total and is recounted from the slots each
// time. While the panel is open the bell stays off.
void PlanetsCanvasController::OnAnyCashBoxFullHandler(int) {
  if (IsOpen()) return;
  const int full = CountFullBoxes();
  if (alertBell) alertBell->SetActive(true);
  if (alertBellCount) alertBellCount->text = std::to_string(full);
}

void PlanetsCanvasController::ScaleButton(float to, float seconds) {
  if (!planetsButton) return;
  engine::TweenSystem& tweens = engine::Tweens(world());
  tweens.KillTweensOf(planetsButton->transform());
  tweens.Scale(planetsButton->transform(), to, seconds);
}

void PlanetsCanvasController::OnGameStartedHandler() {
  if (!planetsButton) return;
  // Planets 0 and 1 have no button; it first appears at index 2.
  planetsButton->SetActive(CurrentIndex() > 1);
  ScaleButton(1.0f, 0.1f);
}

void PlanetsCanvasController::OnLiftOffHandler(RocketController*) { ScaleButton(0.0f, 0.1f); }

// The button shrinks away while another popup is open and grows back when it closes; a null popup
// counts as closed.
void PlanetsCanvasController::OnPopupVisualChangedHandler(PopupBase* popup) {
  if (CurrentIndex() <= 1) return;
  ScaleButton(popup && popup->IsOpen() ? 0.0f : 1.0f, 0.1f);
}

// Switches the object on or off instead of scaling it, so this hiding does not disturb the scale
// set by the other handlers.
void PlanetsCanvasController::OnRocketUnlockCanvasVisualChangedHandler(PopupBase* popup) {
  if (CurrentIndex() <= 1 || !planetsButton) return;
  planetsButton->SetActive(!(popup && popup->IsOpen()));
}

// The scene's planets exist only from this event on, so the manager, camera and target references
// are looked up here and not in OnEnable.
void PlanetsCanvasController::OnPlanetSpawnedHandler(Planet*, Planet* target) {
  if (auto* managers = InstanceManager::Managers::instance()) planetManager_ = managers->planetManager;
  if (engine::GameObject* cam = world().Find("PlanetVCam")) planetVCam_ = cam->GetComponent<engine::VirtualCamera>();
  if (planetManager_) targetPlanetParent_ = planetManager_->targetPlanetParent;
  targetPlanet_ = target;
}

void PlanetsCanvasController::OnEnable() {
  using Core::EventManager;
  // Clearing first keeps a repeated enable from subscribing the handlers twice.
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnAnyCashBoxFull, {this, &PlanetsCanvasController::OnAnyCashBoxFullHandler});
  subscriptions_.Add(EventManager::OnGameStarted, {this, &PlanetsCanvasController::OnGameStartedHandler});
  subscriptions_.Add(EventManager::OnLiftOff, {this, &PlanetsCanvasController::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnPlanetSpawned, {this, &PlanetsCanvasController::OnPlanetSpawnedHandler});
  subscriptions_.Add(EventManager::OnShopPanelVisualChanged, {this, &PlanetsCanvasController::OnPopupVisualChangedHandler});
  subscriptions_.Add(EventManager::OnSkillSelectionUIVisualChanged,
                     {this, &PlanetsCanvasController::OnPopupVisualChangedHandler});
  subscriptions_.Add(EventManager::OnUpgradePanelVisualChanged,
                     {this, &PlanetsCanvasController::OnPopupVisualChangedHandler});
  subscriptions_.Add(EventManager::OnRocketUnlockCanvasVisualChanged,
                     {this, &PlanetsCanvasController::OnRocketUnlockCanvasVisualChangedHandler});
}

void PlanetsCanvasController::OnDisable() { subscriptions_.Clear(); }

}  // namespace Quillmark
