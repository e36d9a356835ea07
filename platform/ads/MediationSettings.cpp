/*
 * Layers the app key from asset, environment and command line, recording which source supplied it,
 * and keeps the process-wide copy.
 */
#include "platform/ads/MediationSettings.h"

#include "engine/DataAsset.h"

namespace platform {

namespace {
MediationSettings& Shared() {
  static MediationSettings settings = [] {
    MediationSettings s;
    s.androidAppKey = MediationSettings::kPlaceholderAppKey;
    return s;
  }();
  return settings;
}
}  // namespace

MediationSettings MediationSettings::Load(engine::DataFile& file, const std::string& environmentKey,
                                          const std::string& commandLineKey) {
  MediationSettings s;
  s.androidAppKey = file.String(kAppKeyField, kPlaceholderAppKey);
  // Must follow the read, since a missing field is what turns ok() false.
  s.keySource = file.ok() ? "asset" : "default";
  s.ApplyOverrides(environmentKey, commandLineKey);
  return s;
}

void MediationSettings::ApplyOverrides(const std::string& environmentKey, const std::string& commandLineKey) {
  if (!environmentKey.empty()) {
    androidAppKey = environmentKey;
    keySource = "environment";
  }
  // Applied last so it wins: with both keys given, keySource ends as "command line".
  if (!commandLineKey.empty()) {
    androidAppKey = commandLineKey;
    keySource = "command line";
  }
}

const MediationSettings& MediationSettings::Current() { return Shared(); }
// Assigns into the same object, so references obtained from Current() earlier see the new values.
void MediationSettings::SetCurrent(MediationSettings settings) { Shared() = std::move(settings); }

}  // namespace platform
