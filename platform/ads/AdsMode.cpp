/*
 * Converts between modes and their names through one table, so parsing, naming and listing cannot
 * disagree.
 */
#include "platform/ads/AdsMode.h"

#include <utility>

namespace platform {

namespace {
// A mode missing here would not parse, would be left out of the list, and would be named
// "unknown".
constexpr std::pair<AdsMode, const char*> kModes[] = {
    {AdsMode::ReadyFinish, "ready-finish"},
    {AdsMode::Finish, "finish"},
    {AdsMode::NeverReady, "never-ready"},
    {AdsMode::Skip, "skip"},
    {AdsMode::Fail, "fail"},
};
}  // namespace

bool ParseAdsMode(std::string_view text, AdsMode& out) {
  for (auto& [mode, name] : kModes)
    if (text == name) {
      out = mode;
      return true;
    }
  return false;
}

const char* AdsModeName(AdsMode mode) {
  for (auto& [m, name] : kModes)
    if (m == mode) return name;
  return "unknown";
}

std::vector<std::string> AdsModeNames() {
  std::vector<std::string> names;
  for (auto& [mode, name] : kModes) names.emplace_back(name);
  return names;
}

}  // namespace platform
