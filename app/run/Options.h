#pragma once
// What the command line asks of a run.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::optional<int64_t> frames;  // stop after this many frames
  uint64_t seed = 0;              // 0: seed from the clock
  bool seedGiven = false;
  std::string saveDir;       // empty: the default save folder
  bool freshSave = false;    // start from an empty save folder (tests)
  std::string screenshot;    // PNG of the last frame
  std::string script;        // scripted play
  std::string remoteConfig;  // remote-config.json override
  bool checkData = false;
  std::string assetsDir;             // empty: the assets next to the binary's sources
  std::string ads = "ready-finish";  // how the ads stand-in answers (platform/ads/AdsMode.h)
  int windowWidth = 540;             // the window's size in pixels (portrait)
  int windowHeight = 960;
  std::string adsAppKey;  // overrides the mediation app key of the ads asset; never echoed
  // The calendar's start, local time "MM/dd/yyyy h:mm:ss tt"; empty: the system clock. A headless
  // run's calendar then moves with its simulated time.
  std::string clock;
};

// The longest run --frames may ask for: over three days of play at 30 frames a second, and still
// a run that ends.
inline constexpr int64_t kMaxFrames = 10'000'000;

// Parses argv. Returns an exit code when the run should stop at once: 0 after --help or
// --version (printed to `outStream`), 2 after bad input, reported as one line on `errStream` that names the
// option ("rocket: --frames: expected a whole number from 0 to 10000000, got 'abc'").
std::optional<int> ParseOptions(int argc, const char* const* argv, Options& out, std::ostream& outStream,
                                std::ostream& errStream);
std::optional<int> ParseOptions(int argc, const char* const* argv, Options& out);

}  // namespace app
