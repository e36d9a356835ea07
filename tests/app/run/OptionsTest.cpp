// The command line takes each option's value only when it is what the option needs; anything
// else stops the run before it starts with one line naming the option and what it expected.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/Options.h"
#include "engine/TempDir.h"

namespace {

// Feeds made-up command lines to app::ParseOptions and checks what comes back: an exit code, the
// filled-in options and the text written to two streams. Parse builds the argument array and
// gathers all of that in one Parsed, so a test reads plain strings and the process's own output
// stays out of it. An empty exit means the run goes on, 2 means a refused command line, and 0
// means the option asked only for a printout.
struct Parsed {
  std::optional<int> exit;
  app::Options options;
  std::string out, err;
};

Parsed Parse(std::vector<std::string> args) {
  // Fills argv[0], the program name's place, so {"--frames", "1"} is handed over with a count of
  // 3.
  args.insert(args.begin(), "rocket");
  std::vector<const char*> argv;
  // The pointers look into the strings of args, so args must not change from here until
  // ParseOptions has returned.
  for (const auto& a : args) argv.push_back(a.c_str());
  Parsed p;
  std::ostringstream out, err;
  p.exit = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), p.options, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

}  // namespace

// Regression: a bad --frames printed a 360-character line about the range of a double, a huge
// one was taken and ran for ever, and a negative or 25-digit seed was wrapped or saturated.
TEST(Options, ABadValueStopsTheRunWithOneLineNamingTheOption) {
  // Some rows need a path that exists but is of the wrong kind: the folder is given to --script
  // and --remote-config, the file to --assets.
  testing_support::TempDir dir;
  const std::string folder = dir.path().string();
  const std::string file = dir.Write("script.txt", "frames 1\n").string();
  struct Case {
    std::vector<std::string> args;
    std::string line;  // the whole message, or the start of it when it ends in "..."
  };
  // Several rows sit just past a limit: 10000001 is one more than --frames takes, and
  // 18446744073709551616 is 2^64, one more than a uint64_t holds. Giving --frames twice is refused
  // although 1 and 2 are both good values.
  const std::vector<Case> cases = {
      {{"--frames", "-1"}, "--frames: expected a whole number from 0 to 10000000, got '-1'"},
      {{"--frames", "abc"}, "--frames: expected a whole number from 0 to 10000000, got 'abc'"},
      {{"--frames", ""}, "--frames: expected a whole number from 0 to 10000000, got ''"},
      {{"--frames", "99999999999999999999"},
       "--frames: expected a whole number from 0 to 10000000, got '99999999999999999999'"},
      {{"--frames", "10000001"}, "--frames: expected a whole number from 0 to 10000000, got '10000001'"},
      {{"--frames", "1.5"}, "--frames: expected a whole number from 0 to 10000000, got '1.5'"},
      {{"--frames", "+5"}, "--frames: expected a whole number from 0 to 10000000, got '+5'"},
      {{"--frames", " 5"}, "--frames: expected a whole number from 0 to 10000000, got ' 5'"},
      {{"--frames", "1e3"}, "--frames: expected a whole number from 0 to 10000000, got '1e3'"},
      {{"--frames"}, "--frames: ..."},
      {{"--clock", "tomorrow"}, "--clock: expected a date \"MM/dd/yyyy h:mm:ss tt\", got 'tomorrow'"},
      {{"--clock", "13/01/2026 1:00:00 PM"}, "--clock: expected a date \"MM/dd/yyyy h:mm:ss tt\", got '13/01/2026 1:00:00 PM'"},
      {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615, got '-1'"},
      {{"--seed", "1234567890123456789012345"},
       "--seed: expected a whole number from 0 to 18446744073709551615, got '1234567890123456789012345'"},
      {{"--seed", "18446744073709551616"},
       "--seed: expected a whole number from 0 to 18446744073709551615, got '18446744073709551616'"},
      {{"--seed", "0x10"}, "--seed: expected a whole number from 0 to 18446744073709551615, got '0x10'"},
      {{"--save-dir", ""}, "--save-dir: expected a folder, got an empty one"},
      {{"--screenshot", ""}, "--screenshot: expected a file name, got an empty one"},
      {{"--ads-app-key", ""}, "--ads-app-key: expected a key, got an empty one"},
      {{"--script", ""}, "--script: expected a file, got an empty one"},
      {{"--script", folder + "/missing.txt"}, "--script: ..."},
      {{"--script", folder}, "--script: ..."},
      {{"--remote-config", ""}, "--remote-config: expected a file, got an empty one"},
      {{"--remote-config", folder + "/missing.json"}, "--remote-config: ..."},
      {{"--remote-config", folder}, "--remote-config: ..."},
      {{"--assets", ""}, "--assets: expected a folder, got an empty one"},
      {{"--assets", file}, "--assets: ..."},
      {{"--ads", "sometimes"}, "--ads: expected one of ready-finish, finish, never-ready, skip, fail, got 'sometimes'"},
      {{"--ads", ""}, "--ads: expected one of ready-finish, finish, never-ready, skip, fail, got ''"},
      {{"--window", "1080"}, "--window: expected WIDTHxHEIGHT, each from 64 to 8192, got '1080'"},
      {{"--window", "10x1920"}, "--window: expected WIDTHxHEIGHT, each from 64 to 8192, got '10x1920'"},
      {{"--window", "1080x-5"}, "--window: expected WIDTHxHEIGHT, each from 64 to 8192, got '1080x-5'"},
      {{"--frames", "1", "--frames", "2"}, "--frames: ..."},
      {{"--headless=maybe"}, "..."},
      {{"--bogus"}, "..."},
      {{"stray"}, "..."},
  };
  for (const auto& c : cases) {
    // The brackets make an empty or padded argument visible in a failure: {"--frames", " 5"} shows
    // as [--frames] [ 5].
    std::string shown;
    for (const auto& a : c.args) shown += "[" + a + "] ";
    SCOPED_TRACE(shown);
    const Parsed p = Parse(c.args);
    // Ends the test here when there is no exit code, because the next check dereferences it.
    ASSERT_TRUE(p.exit.has_value()) << "the run would go on";
    EXPECT_EQ(*p.exit, 2);
    EXPECT_EQ(p.out, "");
    // Must come before the newline check: with empty text, size() - 1 wraps round to npos, which
    // is also what find returns, and the check would pass.
    ASSERT_FALSE(p.err.empty());
    // The first newline has to be the last character, which rules out both a second line and a
    // missing line end.
    EXPECT_EQ(p.err.find('\n'), p.err.size() - 1) << "one line: " << p.err;
    const std::string line = p.err.substr(0, p.err.size() - 1);
    const std::string prefix = "rocket: ";
    // rfind from position 0 can match only at the start. A failure stops the test because substr
    // below throws when the line is shorter than the prefix.
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const std::string message = line.substr(prefix.size());
    // Only the part before the dots is compared: "--frames: ..." asks for a message that starts
    // with "--frames: ". A bare "..." leaves nothing to compare, so any message passes and only
    // the length limit below counts.
    if (c.line.size() >= 3 && c.line.ends_with("...")) {
      EXPECT_EQ(message.rfind(c.line.substr(0, c.line.size() - 3), 0), 0u) << message;
      EXPECT_LT(message.size(), 160u) << "short: " << message;
    } else {
      EXPECT_EQ(message, c.line);
    }
  }
}

// Takes both ends of the --frames range, the largest seed, and values given after a space as well
// as after "=".
TEST(Options, GoodValuesAreTakenExactly) {
  testing_support::TempDir dir;
  const std::string script = dir.Write("play.script", "frames 1\n").string();
  struct Case {
    std::vector<std::string> args;
    // Empty when --frames was not given, which is different from the 0 of "--frames 0".
    std::optional<int64_t> frames;
    uint64_t seed;
    // Tells "--seed 0" from no seed at all, since options.seed is 0 in both cases.
    bool seedGiven;
  };
  // Leading zeros are allowed in a seed, so "007" is 7. The last row also shows that --script and
  // --save-dir take paths that exist without ending the run.
  const std::vector<Case> cases = {
      {{}, std::nullopt, 0, false},
      {{"--frames", "0"}, 0, 0, false},
      {{"--frames", "10000000"}, 10000000, 0, false},
      {{"--frames=300", "--seed", "0"}, 300, 0, true},
      {{"--seed", "18446744073709551615"}, std::nullopt, 18446744073709551615ull, true},
      {{"--seed", "007", "--script", script, "--save-dir", dir.path().string()}, std::nullopt, 7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Parsed p = Parse(c.args);
    EXPECT_FALSE(p.exit.has_value()) << p.err;
    EXPECT_EQ(p.options.frames, c.frames);
    EXPECT_EQ(p.options.seed, c.seed);
    EXPECT_EQ(p.options.seedGiven, c.seedGiven);
  }
}

// An exit code alone does not mean failure: these flags also stop the run, but with 0, and their
// text goes to out while err stays empty.
TEST(Options, HelpAndVersionPrintAndStopWithoutAnError) {
  for (const char* flag : {"--help", "--version"}) {
    SCOPED_TRACE(flag);
    const Parsed p = Parse({flag});
    ASSERT_TRUE(p.exit.has_value());
    EXPECT_EQ(*p.exit, 0);
    EXPECT_NE(p.out, "");
    EXPECT_EQ(p.err, "");
  }
  EXPECT_NE(Parse({"--help"}).out.find("--frames N"), std::string::npos);
}

TEST(Options, TheWindowSizeIsWidthByHeightInPixels) {
  // With no --window the size is 540 by 960, so a change of the default has to be made here too.
  const Parsed plain = Parse({});
  EXPECT_EQ(plain.options.windowWidth, 540);
  EXPECT_EQ(plain.options.windowHeight, 960);
  const Parsed large = Parse({"--window", "1080x1920"});
  EXPECT_FALSE(large.exit.has_value());
  EXPECT_EQ(large.options.windowWidth, 1080);
  EXPECT_EQ(large.options.windowHeight, 1920);
}
