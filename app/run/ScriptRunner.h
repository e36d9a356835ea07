#pragma once
// Scripted play for headless runs and tests: one command a line (docs/scripts.md). The runner
// feeds the pointer before each frame and checks expectations between frames. Coordinates are in
// the portrait reference frame, 1080 x 1920 with the origin at the top left, whatever the window.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/script/ScriptProbes.h"

namespace engine {
class World;
}

namespace app {

class ScriptRunner {
 public:
  struct Hooks {
    // Centre of a named clickable element in reference coordinates; false when not found.
    std::function<bool(engine::World&, const std::string& name, glm::vec2& refPos)> locate;
    // Where a named object (a button, or a scene object through the game camera) shows on
    // screen, in reference coordinates; false when not found.
    std::function<bool(engine::World&, const std::string& name, glm::vec2& refPos)> locateObject;
    // Saves the current frame; false with a reason when it cannot (headless).
    std::function<bool(const std::string& file, std::string& why)> screenshot;
    std::function<void(engine::World&, const std::string& key)> key;
    // Holds a key down (true) or lets it go (false), for `keydown` and `keyup`.
    std::function<void(engine::World&, const std::string& key, bool down)> keyState;
    // Moves the run's calendar (`clock DATE`, `clock +SECONDS`, `clock -SECONDS`).
    std::function<void(engine::World&, std::chrono::system_clock::time_point)> setClock;
    std::function<void(engine::World&, std::chrono::seconds)> advanceClock;
  };

  ScriptRunner(std::vector<std::string> lines, std::string name, Hooks hooks, const ScriptProbes* probes);
  static bool Load(const std::filesystem::path& file, std::vector<std::string>& lines, std::string& error);

  // Before each frame: runs commands that take no frame, then sets up the pointer for this one.
  // Returns false when the script is finished (or has failed) and no frame should follow.
  bool BeforeFrame(engine::World& w);
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  int expectationsPassed() const { return passed_; }

 private:
  bool RunInstant(engine::World& w, const std::vector<std::string>& words);
  void Fail(const std::string& why);
  glm::vec2 ToScreen(engine::World& w, glm::vec2 ref) const;

  std::vector<std::string> lines_;
  std::string name_;
  Hooks hooks_;
  const ScriptProbes* probes_;
  size_t next_ = 0;
  int line_ = 0;
  bool failed_ = false;
  std::string error_;
  int passed_ = 0;

  // The command that spans frames.
  struct Span {
    int framesLeft = 0;
    int framesTotal = 0;
    glm::vec2 from{0}, to{0};
    bool held = false;
    bool releaseAfter = false;
    bool pressAtStart = false;  // the first frame stays at `from` (a drag's press)
  } span_;
  // `until KEY VALUE SECONDS`: frames run until the probe reads the value, failing at the end.
  struct Until {
    bool active = false;
    std::string key, value;
  } until_;
  glm::vec2 pointerRef_{540, 960};
  bool held_ = false;
};

}  // namespace app
