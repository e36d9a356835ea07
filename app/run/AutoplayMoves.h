#pragma once
// What the autoplay presses for each thing a player does, in one table, so that when a screen
// gets its real button only its row changes. A row names the button a player taps and, while
// that button is not built yet, the named action (docs/scripts.md) that stands in for it: the
// driver taps the button when `button.NAME` reads "on", waits while it is there but not
// answering (or its object is hidden), and runs the stand-in only when there is no such object.
// A row with neither has nothing to press yet. Gestures that are not one tap (merging, attaching,
// boosting and steering) are drags and holds of the pointer on the objects named here.
#include <array>
#include <string_view>

namespace app::autoplay {

enum class Move {
  Buy,         // a new module onto the desk, while it can be paid
  Launch,      // the rocket lifts off
  ClaimX1,     // the level's earnings as they are
  ClaimArc,    // the earnings through the swinging multiplier (an ad)
  ClosePanel,  // the upgrade panel's close, which starts the next level
  Retry,       // after a fail
  Continue,    // after a landing on the target, once the new planet is announced
};

struct Press {
  Move move;
  std::string_view button;  // the button a player taps ("" while there is none)
  std::string_view action;  // the stand-in while the button is missing ("" for none)
};

inline constexpr std::array<Press, 7> kPresses{{
    {Move::Buy, "AddModuleButton", ""},
    {Move::Launch, "LiftOffButton", ""},
    // The success screen's earnings are credited as it shows; claiming opens the upgrade panel.
    // "No thanks" keeps them as they are; the arc's Claim multiplies them for a video.
    {Move::ClaimX1, "NoThanksButton", ""},
    {Move::ClaimArc, "ClaimButton", ""},
    {Move::ClosePanel, "UpgradeClose", ""},
    {Move::Retry, "RetryButton", "Raise.OnLevelRetried"},
    // No screen follows a landing yet: the next level is the reload a retry makes.
    {Move::Continue, "", "Raise.OnLevelRetried"},
}};

constexpr const Press& PressFor(Move m) {
  for (const Press& p : kPresses)
    if (p.move == m) return p;
  return kPresses[0];
}

// The upgrade panel's buy buttons, in the order a plain player looks at them; the first one that
// can be paid is taken, once a panel.
inline constexpr std::array<std::string_view, 3> kUpgradeButtons{"DollarIncomeButton", "ModuleBaseLevelButton",
                                                                 "DiamondIncomeButton"};

// The desk's cells and the rocket's mounts as objects on screen ("DeskCell3",
// "RocketCellBottomLeft"); a module is dragged from one to the other.
inline constexpr std::string_view kDeskCellPrefix = "DeskCell";
inline constexpr std::string_view kRocketCellPrefix = "RocketCell";
inline constexpr int kDeskCells = 12;
// The mounts a booster can go on, in the order they are filled (a rocket has some of them).
inline constexpr std::array<std::string_view, 8> kBoosterMounts{"BottomLeft",  "BottomRight",  "MiddleLeft1",
                                                                "MiddleRight1", "MiddleLeft2", "MiddleRight2",
                                                                "TopLeft",      "TopRight"};

// Where the pointer holds the boost and steers: the open sky above the desk, clear of every button.
inline constexpr float kBoostX = 540.0f;
inline constexpr float kBoostY = 900.0f;

}  // namespace app::autoplay
