#pragma once
// The root screen of the Success state: SuccessUI with its two panels.
//   "SuccessDim" (the normal dim) and "SuccessPvpDim";
//   "SuccessPanel": the headline "SuccessHeadline" (replaced by "FUEL DEPLETED" after a
//   fuel-out), "SuccessScoreLabel" ("SCORE" / "BEST SCORE"), "SuccessScoreText" ("0m" counting
//   up), the earnings "SuccessEarnText" and "SuccessDiamondText" (lettered, counting up), and the
//   claim arc "ClaimArc": its gauge, the reward text "ClaimRewardText", "ClaimButton" (a video's
//   look "ClaimVideo" or a skip-it token's "ClaimToken", shaking when no video is ready) and
//   "NoThanksButton", shown after the remote delay;
//   "PvpPanel": "PvpHeaderWin" / "PvpHeaderLoose", "PvpDesc", "PvpRocketIcon" and the buttons
//   "PvpClaimButton" (win) / "PvpContinueButton" (loss), which start the next level.
// The labels of this screen carry a "Success" prefix: "DiamondText" is the in-game counter.
// Layout in reference units (1080 x 1920 portrait).
#include <string>

#include "engine/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class ClaimArcController;
class SuccessUI;
}  // namespace Quillmark

namespace app::screens {

inline constexpr const char* kSuccessScreen = "SuccessScreen";

struct SuccessScreen {
  engine::Ref<Quillmark::SuccessUI> ui;
  engine::Ref<Quillmark::ClaimArcController> arc;
};

SuccessScreen BuildSuccessScreen(engine::World& w, engine::GameObject* uiRoot, float arcSpeed,
                                 const std::string& textFormat);

}  // namespace app::screens
