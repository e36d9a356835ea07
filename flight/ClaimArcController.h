#pragma once
// The multiplier arc of the end screens (level success, high-score-mode success, planet
// discovery): a needle swings over five segments and the zone it points at, x2, x3 or x4, is
// paid for one skip-it token or a rewarded video; "No thanks", shown after a remote delay, takes
// x1 after an interstitial. Whichever way it ends, the multiplier goes to the owning screen's
// claim, exactly once per Begin: any claim locks both buttons. The needle runs on game time in
// Update and the zone is read in FixedUpdate; the No-thanks delay and the not-ready relock run
// on real time and belong to this arc (dropped with it). An ad that answers after the scene is
// gone, or after the next Begin, claims nothing. A scene component on the end screen.
#include <array>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "platform/analytics/AnalyticsParams.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace Quillmark::Core {
class RemoteFloatSO;
}

namespace Quillmark {

class ClaimArcController : public engine::Component {
 public:
  static constexpr const char* kNotReadyTrigger = "NotReady";
  static constexpr float kNotReadyRelockSeconds = 1.5f;

  // The analytics source every ad request of the arc carries; the end screen sets it before it
  // starts the arc, and the interstitial listener passes it with its own requests.
  static inline platform::AnalyticsParams ActivePanelParams = platform::AnalyticsParams::object();

  // --- set by the screen's builder
  std::function<void(int)> onClaim;  // the owning screen's claim, with the multiplier
  float speed = 3.0f;                // of the needle's sine, per second of game time
  engine::Ref<engine::Label> targetText;  // the reward text; optional
  std::string textFormat = "{0}";         // one "{0}" for the lettered reward
  const Core::RemoteFloatSO* remoteNoThanksDelay = nullptr;  // seconds; none: 2
  std::array<engine::Ref<engine::Image>, 5> multipliers;
  engine::Ref<engine::GameObject> cursorPivot;
  engine::Ref<engine::Button> claimButton, noThanksButton;
  engine::Ref<engine::Animator> notReadyAnimator;
  engine::Ref<engine::GameObject> rewardedDefaultPanel, rewardedSkipItPanel;

  // The claim button's look follows the player's tokens, then Begin with no callback.
  void Begin();
  // Starts the needle from the default angles with both buttons live and every segment unlit;
  // "No thanks" hides and shows again after the remote delay. `customCallback`, when set, takes
  // the place of onClaim until the next Begin.
  void Begin(std::function<void(int)> customCallback);
  void PressedClaim();
  void PressedNoThanks();
  // Hands the multiplier to the custom callback or to onClaim; only the first call after a
  // Begin does anything.
  void Claim(int multiplier);

  float angle() const { return angle_; }
  int multiplier() const { return multiplier_; }
  int lastIndex() const { return lastIndex_; }
  bool isStopped() const { return isStopped_; }
  bool hasClaimed() const { return claimed_; }
  glm::vec4 lowlightColor() const { return lowlightColor_; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Initialize();
  void PaintAllLowlight();
  void LockButtons();
  // A callback for an ad that claims `multiplier` (or the zone at the press when negative) only
  // while this arc lives and no Begin came in between.
  std::function<void()> ClaimLater(int multiplier);

  std::function<void(int)> customOnClaim_;
  glm::vec3 defaultLocalEulers_{0.0f};
  glm::vec4 lowlightColor_{1.0f};
  float angle_ = 0.0f;
  int lastIndex_ = 0;  // kept across Begins: a zone that was lit last is not repainted
  int multiplier_ = 2;
  int begins_ = 0;
  bool hasTextTarget_ = false;
  bool isInitialized_ = false;
  bool isStopped_ = true;
  bool claimed_ = false;
  engine::TweenHandle noThanksDelay_, relock_;
};

}  // namespace Quillmark
