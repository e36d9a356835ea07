// What scripts can read and do: a probe answers its exact key or, named with a trailing '.',
// every key under it; a name registered twice (or a registration without a function) is refused
// at once, so two areas of the game never silently take each other's place; and the game's own
// run registers every area's probes without a clash.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script/ScriptProbes.h"
#include "engine/World.h"
#include "tests/app/GameRunFixture.h"

namespace {

TEST(ScriptProbesTest, AProbeAnswersItsKeyOrEveryKeyUnderItsPrefix) {
  app::ScriptProbes probes;
  probes.Add("scene", [](engine::World&, const std::string&) { return std::string("Level"); });
  probes.Add("label.", [](engine::World&, const std::string& arg) { return "text of " + arg; });
  engine::World world;
  struct Case {
    const char* key;
    bool found;
    const char* value;
  };
  const std::vector<Case> cases = {
      {"scene", true, "Level"},     {"label.Title", true, "text of Title"},
      {"label.", true, "text of "}, {"label", false, ""},
      {"scene.x", false, ""},       {"other", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::string out;
    EXPECT_EQ(probes.Read(world, c.key, out), c.found);
    if (c.found) {
      EXPECT_EQ(out, c.value);
    }
  }
}

TEST(ScriptProbesTest, ARegistrationThatWouldShadowAnotherOrHasNoFunctionIsRefused) {
  const auto probe = [](engine::World&, const std::string&) { return std::string("first"); };
  const auto action = [](engine::World&) {};
  struct Case {
    const char* what;
    std::function<void(app::ScriptProbes&)> add;
  };
  const std::vector<Case> cases = {
      {"a probe twice", [&](app::ScriptProbes& p) { p.Add("scene", probe); }},
      {"an action twice", [&](app::ScriptProbes& p) { p.AddAction("Debug.Go", action); }},
      {"a probe without a name", [&](app::ScriptProbes& p) { p.Add("", probe); }},
      {"a probe without a function", [](app::ScriptProbes& p) { p.Add("frame", nullptr); }},
      {"an action without a function", [](app::ScriptProbes& p) { p.AddAction("Debug.Stop", nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::ScriptProbes probes;
    probes.Add("scene", probe);
    probes.AddAction("Debug.Go", action);
    EXPECT_ANY_THROW(c.add(probes));
    // What was there stays as it was.
    engine::World world;
    std::string out;
    ASSERT_TRUE(probes.Read(world, "scene", out));
    EXPECT_EQ(out, "first");
    EXPECT_EQ(probes.ProbeNames(), std::vector<std::string>{"scene"});
    EXPECT_EQ(probes.ActionNames(), std::vector<std::string>{"Debug.Go"});
  }
}

class GameScriptHooksTest : public GameRunFixture {};

TEST_F(GameScriptHooksTest, TheRunRegistersEveryAreasProbesAndActions) {
  Start();
  const std::vector<std::string> names = game().probes().ProbeNames();
  for (const char* name : {"scene", "frame", "object.", "label.", "store.", "gameState", "live.", "handlers.",
                           "raised.", "levelBuilds", "eventlog.", "audio."}) {
    SCOPED_TRACE(name);
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
  }
  const std::vector<std::string> actions = game().probes().ActionNames();
  EXPECT_NE(std::find(actions.begin(), actions.end(), "DemoController.SendTestMessage"), actions.end());
  std::string scene;
  ASSERT_TRUE(game().probes().Read(w(), "scene", scene));
  EXPECT_EQ(scene, "Level");
}

}  // namespace
