#pragma once
// How the ads stand-in answers, chosen with --ads MODE so tests and headless runs decide what
// an ad does:
//   ready-finish  always ready; in a window the overlay decides (the player watches or closes),
//                 without one every ad plays to the end (the default)
//   finish        always ready, every ad plays to the end at once, no overlay
//   never-ready   nothing is ever ready (no fill), the banner never loads
//   skip          always ready; rewarded videos are skipped, interstitials close
//   fail          always ready; every show fails (rewarded: failed; interstitial: closes unseen)
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AdsMode { ReadyFinish, Finish, NeverReady, Skip, Fail };

// False for an unknown name; `out` is then untouched.
bool ParseAdsMode(std::string_view text, AdsMode& out);
const char* AdsModeName(AdsMode mode);
std::vector<std::string> AdsModeNames();

}  // namespace platform
