#pragma once
// The mediation service's settings: the app key that starts it. The key comes from the ads
// asset (assets/ads.json, "/mediation/androidAppKey", a placeholder the stand-in accepts), and
// the environment (ROCKET_ADS_APP_KEY) or the command line (--ads-app-key) may override it, the
// command line winning. The key belongs to the publisher's account: it is never logged, shown or
// written anywhere; only where it came from is. One current copy for the process, set at start.
#include <string>

namespace engine {
class DataFile;
}

namespace platform {

class MediationSettings {
 public:
  static constexpr const char* kPlaceholderAppKey = "rocket-merge-placeholder-app-key";
  static constexpr const char* kAppKeyEnvironment = "ROCKET_ADS_APP_KEY";
  static constexpr const char* kAppKeyField = "/mediation/androidAppKey";

  std::string androidAppKey;
  // "asset", "environment", "command line" or "default" (no asset was read).
  std::string keySource = "default";

  // An empty or absent override leaves the key below it; a missing asset field is an error in
  // `file` and the placeholder stands in.
  static MediationSettings Load(engine::DataFile& file, const std::string& environmentKey,
                                const std::string& commandLineKey);
  // The environment's and then the command line's key over the one read (empty ones change
  // nothing). Start-up applies them to the settings the asset loader read.
  void ApplyOverrides(const std::string& environmentKey, const std::string& commandLineKey);

  // The settings the game's AdsManager hands to its adaptor. Before SetCurrent: the
  // placeholder key.
  static const MediationSettings& Current();
  static void SetCurrent(MediationSettings settings);
};

}  // namespace platform
