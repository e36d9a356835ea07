#pragma once
// The base of every flight HUD widget (the score labels, the altitude gauge, the speed, fuel and
// heat gauges, the HUD canvas, the result screens' HUD). It subscribes its widget to the flight
// events while the component is enabled, shows and hides the widget through the alpha of the
// canvas group on its object (1 shown, 0 hidden), and gives every event a virtual handler a
// widget overrides. A component of the widget's object; it lives with the level scene.
//
// Subscriptions are made in OnEnable and removed in OnDisable (which also runs before a
// destroy), so a widget that is disabled and enabled again hears every event once, never twice.
// A widget that needs one more event adds it to subscriptions() in its own OnEnable, before or
// after calling the base; the base's OnDisable removes it with the rest.
#include <string>

#include "core/GameState.h"
#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace Quillmark {

class Planet;
class PopupBase;
class RocketController;

class IndicatorUIBase : public engine::Component {
 public:
  std::string stringBuilder;                // scratch text for the widget's labels
  engine::Ref<engine::CanvasGroup> canvasGroup;  // on the widget's own object
  bool isLifted = false;
  bool isHighscore = false;
  bool isPvpMode = false;

  // Fetches the canvas group (creation step; not a hook).
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The first-frame step: a fresh text builder. Widgets override it to hide themselves.
  void Start() override;

  virtual void OnGameStartedHandler();
  virtual void OnPvpModeHandler(bool active);
  virtual void OnHighScoreModeHandler(bool active);
  virtual void OnHeatResetHandler(RocketController* rocket);
  virtual void OnHeatChangedHandler(float heatPercent, int level, bool isIncreasing, RocketController* rocket);
  virtual void OnHeatMaxHandler(RocketController* rocket);
  virtual void OnHeatAlertHandler(bool isOverHeat, float heat, RocketController* rocket);
  virtual void OnFuelEmptyHandler(RocketController* rocket);
  virtual void OnLiftOffHandler(RocketController* rocket);
  virtual void OnRocketStartLandingHandler(Planet* planet, RocketController* rocket);
  virtual void OnBoostHandler(bool isBoost, RocketController* rocket);
  virtual void OnScoreChangedHandler(int score);
  virtual void OnRocketSpawnedHandler(RocketController* rocket);
  virtual void OnUpgradePanelVisualChangedHandler(PopupBase* popup);
  virtual void OnAnyPopupOpenedHandler(bool open);
  virtual void OnVisibilityIndicatorCanvasGroupHandler(bool visible);
  virtual void OnRocketLandedPlanetHandler(RocketController* rocket, int planetIndex);
  virtual void OnGameStateChangedHandler(GameState state);
  virtual void OnRocketLiftedHandler(RocketController* rocket);

  virtual void Hide();
  virtual void Show();
  // The canvas group's alpha, or 0 without one.
  float Alpha() const;

  // True when the rocket is the player's (RocketManager.userRc). The rival of the race mode
  // and a null rocket are not; without a rocket manager nothing is.
  static bool IsPlayerRocket(const RocketController* rocket);

 protected:
  Core::SubscriptionSet& subscriptions() { return subscriptions_; }

 private:
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
