#include "app/run/Options.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/Format.h"
#include "platform/ads/AdsMode.h"

namespace app {

namespace {

// A whole number in [lo, hi], written plainly: digits only, no sign, spaces or exponent. Returns
// the reason it is not one (empty when it is). Parsed here rather than by CLI11, whose numbers
// wrap a negative seed, saturate a long one and describe a refusal with the whole double range.
template <class T>
std::string ParseWhole(const std::string& text, T lo, T hi, T& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  T value{};
  const auto [end, ec] = std::from_chars(first, last, value);
  if (text.empty() || ec != std::errc() || end != last || value < lo || value > hi)
    return "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got '" + text + "'";
  out = value;
  return "";
}

template <class T>
CLI::Validator WholeNumber(T lo, T hi) {
  return CLI::Validator(
      [lo, hi](std::string& text) {
        T ignored{};
        return ParseWhole(text, lo, hi, ignored);
      },
      "", "whole number");
}

// An empty path would quietly mean "the default" or "here"; whoever typed the option meant a
// place, so an empty one is refused.
CLI::Validator NonEmpty(const std::string& what) {
  return CLI::Validator(
      [what](std::string& text) { return text.empty() ? "expected " + what + ", got an empty one" : std::string(); },
      "", "non-empty");
}

// "WxH" in window pixels, each side from 64 to 8192: small enough for any screen, large enough
// for the full reference layout (1080x1920) in one window.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;
std::string ParseWindowSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  const std::string why = "expected WIDTHxHEIGHT, each from " + std::to_string(kMinWindowSide) + " to " +
                          std::to_string(kMaxWindowSide) + ", got '" + text + "'";
  if (x == std::string::npos) return why;
  int w = 0, h = 0;
  if (!ParseWhole(text.substr(0, x), kMinWindowSide, kMaxWindowSide, w).empty() ||
      !ParseWhole(text.substr(x + 1), kMinWindowSide, kMaxWindowSide, h).empty())
    return why;
  width = w;
  height = h;
  return "";
}

CLI::Validator OneOf(std::vector<std::string> names) {
  return CLI::Validator(
      [names](std::string& text) {
        for (const auto& n : names)
          if (text == n) return std::string();
        std::string list;
        for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
        return "expected one of " + list + ", got '" + text + "'";
      },
      "", "one of");
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, Options& o) {
  return ParseOptions(argc, argv, o, std::cout, std::cerr);
}

std::optional<int> ParseOptions(int argc, const char* const* argv, Options& o, std::ostream& out, std::ostream& err) {
  CLI::App cli{"Rocket Merge: merge modules, launch rockets, land on planets."};
  cli.set_version_flag("--version", std::string("rocket-merge ") + ROCKET_VERSION);
  cli.add_flag("--headless", o.headless, "Run without a window or audio device, at a fixed step, as fast as possible");
  std::string frames, seed;
  cli.add_option("--frames", frames, "Stop after N frames (0 to " + std::to_string(kMaxFrames) + ")")
      ->type_name("N")
      ->check(WholeNumber<int64_t>(0, kMaxFrames));
  cli.add_option("--seed", seed, "Seed of the game's random generator (0 to 18446744073709551615)")
      ->type_name("N")
      ->check(WholeNumber<uint64_t>(0, std::numeric_limits<uint64_t>::max()));
  cli.add_option("--save-dir", o.saveDir, "Save folder (default $XDG_DATA_HOME/rocket-merge)")
      ->type_name("DIR")
      ->check(NonEmpty("a folder"));
  cli.add_flag("--fresh-save", o.freshSave, "Empty the save folder first (for tests)");
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG file")
      ->type_name("FILE")
      ->check(NonEmpty("a file name"));
  cli.add_option("--script", o.script, "Play a script (see docs/scripts.md)")
      ->type_name("FILE")
      ->check(NonEmpty("a file"))
      ->check(CLI::ExistingFile);
  cli.add_option("--remote-config", o.remoteConfig, "Read remote values from this JSON file")
      ->type_name("FILE")
      ->check(NonEmpty("a file"))
      ->check(CLI::ExistingFile);
  cli.add_option("--assets", o.assetsDir, "Folder of the data assets")
      ->type_name("DIR")
      ->check(NonEmpty("a folder"))
      ->check(CLI::ExistingDirectory);
  cli.add_flag("--check-data", o.checkData, "Load every data asset, report problems and exit");
  cli.add_option("--ads", o.ads,
                 "How ads answer: ready-finish (the overlay decides in a window), finish, never-ready, skip, fail")
      ->type_name("MODE")
      ->check(OneOf(platform::AdsModeNames()));
  std::string windowSize;
  cli.add_option("--window", windowSize, "Window size in pixels (default 540x960)")
      ->type_name("WxH")
      ->check(CLI::Validator(
          [](std::string& text) {
            int w = 0, h = 0;
            return ParseWindowSize(text, w, h);
          },
          "", "window size"));
  cli.add_option("--ads-app-key", o.adsAppKey, "Mediation app key (else $ROCKET_ADS_APP_KEY, else the ads asset)")
      ->type_name("KEY")
      ->check(NonEmpty("a key"));
  cli.add_option("--clock", o.clock, "Start the calendar at this local date, \"MM/dd/yyyy h:mm:ss tt\"")
      ->type_name("DATE")
      ->check(CLI::Validator(
          [](std::string& text) {
            return engine::ParseDate(text) ? std::string() : "expected a date \"MM/dd/yyyy h:mm:ss tt\", got '" + text + "'";
          },
          "", "date"));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version print as CLI11 lays them out; a mistake is one line naming the option.
    if (e.get_exit_code() == 0) return cli.exit(e, out, err);
    err << "rocket: " << e.what() << "\n";
    return 2;
  }
  if (!frames.empty()) {
    int64_t n = 0;
    ParseWhole<int64_t>(frames, 0, kMaxFrames, n);
    o.frames = n;
  }
  if (!windowSize.empty()) ParseWindowSize(windowSize, o.windowWidth, o.windowHeight);
  o.seedGiven = !seed.empty();
  if (o.seedGiven) ParseWhole<uint64_t>(seed, 0, std::numeric_limits<uint64_t>::max(), o.seed);
  return std::nullopt;
}

}  // namespace app
