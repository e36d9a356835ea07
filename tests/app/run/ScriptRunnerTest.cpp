// A script line the runner cannot carry out stops the script at once with one message naming
// the file, the line and what is wrong; a script file it cannot read never starts. Nothing a
// script says makes the run crash or go on for ever.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/ScriptRunner.h"
#include "core/ProcessReset.h"
#include "engine/Format.h"
#include "engine/PrefsStore.h"
#include "engine/TempDir.h"
#include "engine/World.h"

namespace {

// Drives app::ScriptRunner against a bare engine::World, with small lambdas in place of the game's
// hooks and probes. The loop asks BeforeFrame first and ticks the world only while it returns
// true, then reads failed() and error(). Play wraps this for scripts that need only a frame count
// and a message; the clock, store and drag tests build their own runner to record what it does.
// The key store is shared by the whole process, so values put there outlive a single runner. Load
// is checked apart from running.
struct Outcome {
  bool failed = false;
  std::string error;
  int frames = 0;
};

// Runs `lines` as the game's loop would, up to a bound no sound script here comes near.
Outcome Play(std::vector<std::string> lines) {
  engine::World world(1);
  world.screenSize = {1080, 1920};
  app::ScriptProbes probes;
  // Gives `expect frame N` the world's own frame counter to compare with.
  probes.Add("frame", [](engine::World& w, const std::string&) { return std::to_string(w.time.frameCount); });
  // Count must already hold a whole number: the `store Count 1.5x` row is refused because of the
  // kind of the stored value.
  engine::PrefsStore::Instance().SetInt("Count", 1);
  app::ScriptRunner::Hooks hooks;
  // The clock hooks do nothing here, as Play's outcome holds only the error and the frame count.
  hooks.setClock = [](engine::World&, std::chrono::system_clock::time_point) {};
  hooks.advanceClock = [](engine::World&, std::chrono::seconds) {};
  // "Play" is the one name that can be clicked, at the middle of the 1080 by 1920 screen; any
  // other name returns false, which is how `click Nowhere` fails.
  hooks.locate = [](engine::World&, const std::string& name, glm::vec2& at) {
    at = {540, 960};
    return name == "Play";
  };
  // The runner gets the address of probes, so probes is declared first and outlives it.
  app::ScriptRunner runner(std::move(lines), "test.script", hooks, &probes);
  Outcome o;
  // A script that never ends leaves at 1000 frames with failed still false, so it shows up as a
  // wrong frame count instead of a hung test.
  while (runner.BeforeFrame(world) && o.frames < 1000) {
    world.Tick(1.0 / 30.0);
    ++o.frames;
  }
  o.failed = runner.failed();
  o.error = runner.error();
  return o;
}

}  // namespace

TEST(ScriptRunner, ABadLineStopsTheScriptWithOneMessageNamingIt) {
  struct Case {
    std::string line;
    std::string error;  // after "test.script:2: "
  };
  // A value can fail in two ways: 1e9 is a number outside the allowed range, while 1e39, beyond
  // the largest float of about 3.4e38, is reported as no number at all. The last row gets '1'
  // because one frame has run by then.
  const std::vector<Case> cases = {
      {"jump 3", "unknown command 'jump'"},
      {"frames abc", "'abc' is not a whole number of frames from 0 to 10000000"},
      {"frames -1", "'-1' is not a whole number of frames from 0 to 10000000"},
      {"frames 1.5", "'1.5' is not a whole number of frames from 0 to 10000000"},
      {"frames 99999999999", "'99999999999' is not a whole number of frames from 0 to 10000000"},
      {"frames 1e30", "'1e30' is not a whole number of frames from 0 to 10000000"},
      {"frames", "'frames' takes 1 argument(s)"},
      {"frames 1 2", "'frames' takes 1 argument(s)"},
      {"wait -1", "'-1' is not a number of seconds from 0 to 333333"},
      {"wait 1e9", "'1e9' is not a number of seconds from 0 to 333333"},
      {"wait nan", "'nan' is not a number"},
      {"wait inf", "'inf' is not a number"},
      {"wait 1,5", "'1,5' is not a number"},
      {"hold 1e39", "'1e39' is not a number"},
      {"hold -0.5", "'-0.5' is not a number of seconds from 0 to 333333"},
      {"press 10 x", "'x' is not a number"},
      {"press 10", "'press' takes 2 argument(s)"},
      {"drag 0 0 100 100 -2", "'-2' is not a number of seconds from 0 to 333333"},
      {"drag 0 0 100", "'drag' takes 5 argument(s)"},
      {"up now", "'up' takes 0 argument(s)"},
      {"click Nowhere", "nothing clickable named 'Nowhere'"},
      {"call nothing", "no action named 'nothing'"},
      {"expect", "'expect' takes a key and a value"},
      {"clock", "'clock' takes +SECONDS, -SECONDS or a date"},
      {"clock +ten", "'+ten' is not a whole number of seconds"},
      {"clock +", "'+' is not a whole number of seconds"},
      {"clock tomorrow noon", "'tomorrow noon' is not a date \"MM/dd/yyyy h:mm:ss tt\""},
      {"store Claim", "'store' takes a key and a value"},
      {"store Count 1.5x", "'1.5x' is not a whole number for Count"},
      {"expect weather sunny", "unknown key 'weather'"},
      {"expect frame 99", "expected frame = '99', got '1'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const Outcome o = Play({"frames 1", c.line, "frames 500"});
    EXPECT_TRUE(o.failed);
    EXPECT_EQ(o.error, "test.script:2: " + c.error);
    EXPECT_EQ(o.frames, 1) << "nothing after the bad line runs";
  }
}

TEST(ScriptRunner, GoodLinesRunTheirFrames) {
  // `expect frame 10` checks that the lines before it took 10 frames together; the total of 12
  // leaves 2 for the rest. The note after "frames 3" has to be dropped, or the line would have too
  // many arguments.
  const Outcome o = Play({"# a comment", "", "frames 3  # three", "wait 0.1", "press 10.5 20", "click Play",
                          "expect frame 10", "hold 0", "frames 0"});
  EXPECT_FALSE(o.failed) << o.error;
  EXPECT_EQ(o.frames, 12);
}

// The calendar and the store are moved from a script: `clock` hands the hooks an offset or a
// local date, `store` writes a value with the key's own kind (a new whole number is an int,
// quoted text is text) and commits.
TEST(ScriptRunner, ClockAndStoreLinesMoveTheCalendarAndWriteTheStore) {
  testing_support::ResetProcessState();
  // Stored as text beforehand, so that `store 2Dollar 500` meets an existing text key, while Claim
  // is a new key and becomes an int.
  engine::PrefsStore::Instance().SetString("2Dollar", "0");
  engine::World world(1);
  // Both hooks write to one list, so the comparison below checks their order as well as their
  // values.
  std::vector<std::string> calls;
  app::ScriptRunner::Hooks hooks;
  hooks.advanceClock = [&](engine::World&, std::chrono::seconds s) { calls.push_back(std::to_string(s.count())); };
  hooks.setClock = [&](engine::World&, std::chrono::system_clock::time_point t) {
    // The time is turned back into the script's date format, so the expected text is the same in
    // whatever zone the test runs.
    calls.push_back(engine::FormatDate(t));
  };
  // A value runs to the end of its line: `store Name Nova 7` keeps both words. No probes are
  // passed, as no line here reads one.
  app::ScriptRunner runner({"clock +3600", "clock -7200", "clock 12/25/2026 1:05:09 PM", "store Claim 1",
                            "store 2Dollar 500", "store 3Dollar \"250\"", "store Name Nova 7", "frames 1"},
                           "test.script", hooks, nullptr);
  while (runner.BeforeFrame(world)) world.Tick(1.0 / 30.0);
  EXPECT_FALSE(runner.failed()) << runner.error();
  EXPECT_EQ(calls, (std::vector<std::string>{"3600", "-7200", "12/25/2026 1:05:09 PM"}));
  auto& store = engine::PrefsStore::Instance();
  EXPECT_EQ(store.GetInt("Claim"), 1);
  EXPECT_EQ(store.GetString("2Dollar"), "500") << "an existing text key stays text";
  EXPECT_EQ(store.GetString("3Dollar"), "250") << "quoted text is text";
  EXPECT_EQ(store.GetString("Name"), "Nova 7");
  EXPECT_FALSE(store.dirty()) << "each store line commits";
  // Leaves none of these keys behind for a later test in the same process.
  testing_support::ResetProcessState();
}

TEST(ScriptRunner, AFileThatIsNotAReadableScriptIsRefusedBeforeItStarts) {
  testing_support::TempDir dir;
  struct Case {
    std::string name;
    std::filesystem::path file;
    std::string error;
  };
  const auto folder = dir / "folder";
  std::filesystem::create_directory(folder);
  const auto pipe = dir / "pipe";
  // Opening a pipe that has no writer normally blocks, so Load has to look at the kind of file
  // before reading it, or this test would hang.
  mkfifo(pipe.c_str(), 0600);
  // One byte over the limit: 1048577 against 1024 KiB, which is 1048576. The content is a single
  // comment, so size is the only reason to refuse it.
  const auto huge = dir.Write("huge.script", std::string((1 << 20) + 1, '#'));
  const std::vector<Case> cases = {
      {"missing", dir / "missing.script", "cannot read script " + (dir / "missing.script").string() + ": no such file"},
      {"a folder", folder, "cannot read script " + folder.string() + ": not a regular file"},
      {"a pipe", pipe, "cannot read script " + pipe.string() + ": not a regular file"},
      {"too large", huge, "cannot read script " + huge.string() + ": larger than 1024 KiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each case, so the emptiness check shows that a refused file added no lines.
    std::vector<std::string> lines;
    std::string error;
    EXPECT_FALSE(app::ScriptRunner::Load(c.file, lines, error));
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(lines.empty());
  }
  std::vector<std::string> lines;
  std::string error;
  EXPECT_TRUE(app::ScriptRunner::Load(dir.Write("ok.script", "frames 1\nwait 2\n"), lines, error)) << error;
  // The newline at the end of the file does not add a third, empty line.
  EXPECT_EQ(lines, (std::vector<std::string>{"frames 1", "wait 2"}));
}

// A drag's press lands on its start point and its release on its end point, whether it is
// given by coordinates or between named objects; a fast drag used to press one step along.
TEST(ScriptRunner, ADragPressesAtItsStartAndReleasesAtItsEnd) {
  struct Case {
    const char* line;
  };
  // Both forms describe the same path, from x 100 to x 700 at y 200, so one set of checks serves
  // for both.
  for (const Case& c : {Case{"drag 100 200 700 200 0.3"}, Case{"dragobj From To 0.3"}}) {
    engine::World world(1);
    world.screenSize = {1080, 1920};
    app::ScriptRunner::Hooks hooks;
    hooks.locateObject = [](engine::World&, const std::string& name, glm::vec2& at) {
      at = name == "From" ? glm::vec2(100, 200) : glm::vec2(700, 200);
      return name == "From" || name == "To";
    };
    app::ScriptRunner runner({c.line}, "test.script", hooks, nullptr);
    std::vector<glm::vec2> presses, releases;
    while (runner.BeforeFrame(world)) {
      world.Tick(1.0 / 30.0);
      // The screen is the reference frame with y up.
      const glm::vec2 at(world.input.mousePosition().x, 1920.0f - world.input.mousePosition().y);
      // Looked at after each tick, because a press or release is reported only for the frame in
      // which it happens.
      if (world.input.GetMouseButtonDown()) presses.push_back(at);
      if (world.input.GetMouseButtonUp()) releases.push_back(at);
    }
    EXPECT_FALSE(runner.failed()) << c.line << ": " << runner.error();
    // Exactly one press and one release; the test stops here otherwise, since the checks below
    // read the first element of each list.
    ASSERT_EQ(presses.size(), 1u) << c.line;
    ASSERT_EQ(releases.size(), 1u) << c.line;
    // At 30 frames a second, 0.3 s is 9 frames, so the 600 pixels go by in steps of about 67. A
    // press one step late would land near 167, far outside the half pixel allowed.
    EXPECT_NEAR(presses[0].x, 100.0f, 0.5f) << c.line;
    EXPECT_NEAR(releases[0].x, 700.0f, 0.5f) << c.line;
  }
}
