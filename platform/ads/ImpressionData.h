#pragma once
// What the mediation service reports for every ad that reached the screen.
#include <string>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner };

struct ImpressionData {
  AdFormat format = AdFormat::Interstitial;
  std::string adNetwork;     // the network that filled it
  std::string instanceName;  // the placement instance
  std::string adUnit;        // "interstitial", "rewarded_video" or "banner"
  double revenue = 0.0;      // US dollars
};

}  // namespace platform
