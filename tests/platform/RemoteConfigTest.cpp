// Whatever is in the save folder's remote-config.json, or in the file given with
// --remote-config, the game starts: a file it cannot use is one log line naming it, and every
// remote value keeps its default.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/TempDir.h"
#include "platform/RemoteConfig.h"

namespace fs = std::filesystem;
using platform::RemoteConfig;

namespace {

std::string Nested(size_t levels) {
  return "{\"inter_timer\": " + std::string(levels, '[') + std::string(levels, ']') + "}";
}

struct BadFile {
  std::string name;
  std::function<void(const fs::path&)> make;  // puts the bad thing at the path
  std::string why;                            // what the log line says of it
};

std::vector<BadFile> BadFiles() {
  auto text = [](std::string t) { return [t](const fs::path& p) { std::ofstream(p, std::ios::binary) << t; }; };
  return {
      {"a folder in its place", [](const fs::path& p) { fs::create_directory(p); }, "is not a regular file"},
      {"a pipe in its place", [](const fs::path& p) { mkfifo(p.c_str(), 0600); }, "is not a regular file"},
      {"a link to a folder",
       [](const fs::path& p) {
         fs::create_directory(p.parent_path() / "elsewhere");
         fs::create_directory_symlink(p.parent_path() / "elsewhere", p);
       },
       "is not a regular file"},
      {"a link to nothing", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "nowhere", p); },
       "does not exist"},
      {"nested three hundred thousand deep", text(Nested(300000)), "is nested deeper than 32 levels"},
      {"nested 33 deep", text(Nested(32)), "is nested deeper than 32 levels"},
      {"larger than a mebibyte", text("{\"bot_names\": \"" + std::string(1 << 20, 'a') + "\"}"), "is larger than"},
      {"empty", text(""), "is not valid JSON"},
      {"cut short", text(R"({"inter_timer": )"), "is not valid JSON"},
      {"binary", text(std::string("\x89PNG\r\n\x1a\n\0\0", 10)), "is not valid JSON"},
      {"a list", text("[1, 2]"), "is not a JSON object"},
      {"a bare number", text("45"), "is not a JSON object"},
  };
}

class RemoteConfigTest : public ::testing::Test {
 protected:
  ~RemoteConfigTest() override { RemoteConfig::Instance().Clear(); }
  RemoteConfig& Config() { return RemoteConfig::Instance(); }
};

}  // namespace

// Regression: a folder named remote-config.json ended the game with an uncaught exception, and a
// deeply nested file overflowed the stack.
TEST_F(RemoteConfigTest, AFileItCannotUseIsOneLineAndTheDefaults) {
  for (const bool given : {false, true}) {
    for (const auto& bad : BadFiles()) {
      SCOPED_TRACE(bad.name + (given ? " (given on the command line)" : " (in the save folder)"));
      testing_support::TempDir saves;
      const fs::path file = given ? saves / "tuning.json" : saves / RemoteConfig::kFileName;
      bad.make(file);
      Config().Set("inter_timer", 5);  // left over from before: it must not survive

      engine::LogCapture log;
      EXPECT_FALSE(Config().LoadAtStart(saves.path(), given ? file : fs::path()));
      const auto lines = log.Lines();
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find(bad.why), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find("keep their defaults"), std::string::npos) << lines[0];
      EXPECT_FALSE(Config().received());
      EXPECT_EQ(Config().GetFloat("inter_timer", 30.0f), 30.0f);
    }
  }
}

TEST_F(RemoteConfigTest, AFileWithinTheBoundsIsRead) {
  testing_support::TempDir saves;
  std::ofstream(saves / RemoteConfig::kFileName) << Nested(31);  // 32 levels with the object
  EXPECT_TRUE(Config().LoadAtStart(saves.path()));
  EXPECT_TRUE(Config().Has("inter_timer"));
}
