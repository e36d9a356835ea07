#pragma once
// The colours and sizes the game's screens share, so popups, counters and buttons read as one
// family: saturated fills, light panels framed in deep blue, white text with a navy outline.
#include <glm/glm.hpp>

namespace app::style {

inline constexpr glm::vec4 kFrameBlue{0.16f, 0.36f, 0.86f, 1.0f};
inline constexpr glm::vec4 kPanelLight{0.93f, 0.96f, 1.0f, 1.0f};
inline constexpr glm::vec4 kRowLight{0.80f, 0.88f, 1.0f, 1.0f};
inline constexpr glm::vec4 kRibbonOrange{1.0f, 0.60f, 0.14f, 1.0f};
inline constexpr glm::vec4 kCloseRed{0.93f, 0.27f, 0.30f, 1.0f};
inline constexpr glm::vec4 kGo{0.18f, 0.76f, 0.32f, 1.0f};
inline constexpr glm::vec4 kCounterBack{0.05f, 0.10f, 0.25f, 0.55f};  // lets the sky show through the pills
inline constexpr glm::vec4 kCoinGold{1.0f, 0.80f, 0.15f, 1.0f};
inline constexpr glm::vec4 kDiamondCyan{0.35f, 0.85f, 1.0f, 1.0f};
inline constexpr glm::vec4 kHomeOrange{0.95f, 0.55f, 0.15f, 1.0f};
inline constexpr glm::vec4 kDim{0.02f, 0.04f, 0.12f, 0.62f};
inline constexpr glm::vec4 kToastYellow{1.0f, 0.93f, 0.35f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

inline constexpr int kScreenSortOrder = 0;
inline constexpr int kLiftOffArcSortOrder = 20;    // over the flight screen, under the panels
inline constexpr int kCurrencySortOrder = 30;      // the counters, over every result screen
inline constexpr int kUpgradePanelSortOrder = 40;  // over the result screens, under the coins
inline constexpr int kCoinSortOrder = 50;          // flying coins pass over every screen
inline constexpr int kPopupSortOrder = 60;         // above the flying coins (50)
inline constexpr int kToastSortOrder = 100;
inline constexpr int kBannerSortOrder = 200;  // the banner's strip: beside the game, never under it

}  // namespace app::style
