#pragma once
// The root screen of the Success state. In a normal flight it counts up the height reached and
// the dollars and diamonds the level paid ("SCORE", or "BEST SCORE" once after a new best), and
// runs the multiplier arc whose claim pays the level again times the zone and hands over to the
// upgrade panel (OnUserClaimedLevelEarnings). In a race it shows the win or loss panel instead
// (a tie is a loss), whose button only starts the next level. A scene component of the level
// scene, rebuilt with every load; its handlers are subscribed while it is enabled.
#include <string>

#include "core/SubscriptionSet.h"
#include "core/ui/RootUIBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Quillmark {

class ClaimArcController;
class RocketController;
class RocketManager;

class SuccessUI : public RootUIBase {
 public:
  static constexpr float kDelayToShowScore = 0.2f;
  static constexpr float kCountUpSeconds = 1.0f;
  static constexpr float kPanelSeconds = 0.1f;
  static constexpr float kPanelOutSeconds = 0.2f;
  static constexpr const char* kFuelDepleted = "FUEL DEPLETED";
  static constexpr const char* kWinText = "RIVAL'S ROCKET\nSKIN EARNED";
  static constexpr const char* kLossText = "TRY AGAIN!";

  SuccessUI() { gameState = GameState::Success; }

  // --- set by the screen's builder
  engine::Ref<ClaimArcController> claimMultiplier;
  engine::Ref<engine::GameObject> completePanel, PVPPanel;
  engine::Ref<engine::GameObject> PVPHeaderWin, PVPHeaderLoose, PVPButtonContinue, PVPButtonClaim;
  engine::Ref<engine::Label> PVPDesc;
  engine::Ref<engine::Image> PVPRocketIcon;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Image> defaultGreenDim, pvpDim;
  engine::Ref<engine::Label> scoreTxt_Label, scoreTxt, earnTxt, diamondText, completeText;
  // The player's rocket and the rocket catalogue; the locator's rocket manager when unset.
  engine::Ref<RocketManager> rocketManager;

  bool highScoreBeat = false;
  bool isPvpMode = false;

  // The arc's claim with the multiplier 1..4: pays the level's dollars that many times in all,
  // folds the panels away, then raises OnUserClaimedLevelEarnings.
  void ClaimButton(int multiplier);
  // The race panel's buttons: the next level.
  void PvpClaimButton();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameSucceededHandler();
  void OnHighScoreBeatHandler();
  void OnFuelEmptyHandler(RocketController* rocket);
  void OnPvpModeHandler(bool active);
  void ShowNormalPanel();
  void ShowPvpPanel();
  RocketManager* Rockets() const;
  engine::Routine ShowScore();

  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
