#pragma once
// How the economy's rewarded buttons (the free upgrades, the rocket-price button) take a rewarded
// offer without knowing the ads policy or analytics: they name which button was tapped and what a
// paid offer grants, and whatever is installed decides between a skip-it token and a video and
// reports the tap. The economy owns this small port; the ads side (services/) installs its rule
// at start-up and maps each source to its analytics set. Process-wide, set once per run.
#include <functional>

namespace Quillmark::Economy {

// Which economy button a rewarded offer was taken from (the tap's analytics source).
enum class RewardedSource {
  FreeDollarIncomeUpgrade,
  FreeDiamondIncomeUpgrade,
  FreeModuleBaseUpgrade,
  RocketPurchasePercent,
};

class RewardedOfferPort {
 public:
  // Pays `grant` at once or on a watched video; false when nothing can be offered (no video
  // ready), so the button can show it is not ready.
  using TapFunction = bool (*)(std::function<void()> grant, RewardedSource source);

  RewardedOfferPort() = delete;

  // Start-up installs the game's rule; null uninstalls (a fresh process has none).
  static void Install(TapFunction tap);
  static bool Installed();

  // The installed rule's answer. With none installed nothing is offered: false, with one log line
  // the first time, since a run that never installed the rule is a start-up slip.
  static bool Tap(std::function<void()> grant, RewardedSource source);
};

}  // namespace Quillmark::Economy
