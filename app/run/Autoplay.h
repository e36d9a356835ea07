#pragma once
// The soak driver behind `--autoplay N`: plays N levels as a plain player would, through the
// same pointer presses, drags and named actions a script uses (it writes its gestures to a
// ScriptRunner as it decides them, and reads the game through the script probes). On the desk it
// buys while it can pay, merges equal modules and attaches boosters to free mounts, then
// launches; in flight it holds the boost until the heat alert and lets go until it clears, and
// steers toward the target planet; on the success screen it claims (at x1, or through the arc),
// takes one upgrade it can pay for and closes the panel; after a fail it retries. What it presses
// for each of these is the table in AutoplayMoves.h.
//
// It prints one line per level and a summary, and fails the run on a stall (no level end, or no
// next level, within a bound of frames) or on any line logged at error level. A test tool, not a
// game feature: nothing of the game depends on it.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>

#include "app/run/AutoplayMoves.h"
#include "app/run/ScriptRunner.h"
#include "engine/Log.h"

namespace engine {
class World;
}

namespace app {

class ScriptProbes;

struct AutoplaySettings {
  int levels = 1;
  bool claimThroughArc = false;  // the arc's multiplier (an ad); else the earnings at x1
  // The most frames a level may take from its start to its end, and a finished level to reach
  // the next one's start: 5 minutes of play, twice the longest flight the tuning allows.
  int64_t stallFrames = 30 * 60 * 5;
};

// What one played level came to, as its line shows it.
struct AutoplayLevel {
  int number = 0;        // the level as the publisher service is told it
  int planet = 0;        // the target planet's index
  std::string outcome;   // "success", "landed" (on the target) or "fail"
  int64_t score = 0;
  int64_t earnings = 0;  // dollars from the launch to the claim
  int64_t frames = 0;    // from the level's start to its end
};

// "autoplay: level 3 planet 1 success score 1234 earnings 560 frames 2480"
std::string FormatAutoplayLevel(const AutoplayLevel& level);

class Autoplay {
 public:
  Autoplay(AutoplaySettings settings, ScriptRunner::Hooks hooks, const ScriptProbes* probes, std::ostream& out);
  ~Autoplay();

  // Before each frame: decides what the player does and feeds this frame's pointer. False once
  // every level is played, or the run has stalled or logged an error.
  bool BeforeFrame(engine::World& w);

  // Prints the summary and returns the exit code: 0 when every level was played without a stall
  // or a logged error, 1 otherwise. `seconds` is the wall time the run took (for levels a second).
  int Finish(double seconds);

  int levelsPlayed() const { return played_; }
  bool stalled() const { return !stall_.empty(); }

 private:
  enum class Phase { Desk, Flight, Ended };

  std::string Read(engine::World& w, const std::string& key) const;
  int64_t ReadNumber(engine::World& w, const std::string& key) const;
  // Taps the move's button when it answers, else runs its stand-in; false when neither is there.
  bool Press(engine::World& w, autoplay::Move move);
  void StartLevel(engine::World& w);
  void EndLevel(engine::World& w, const std::string& outcome);
  void Report(engine::World& w);
  bool DeskStep(engine::World& w);
  void FlightStep(engine::World& w);
  void EndedStep(engine::World& w);
  void Do(const std::string& command);

  AutoplaySettings settings_;
  ScriptRunner::Hooks hooks_;
  const ScriptProbes* probes_;
  std::ostream& out_;
  std::unique_ptr<ScriptRunner> hands_;  // the pointer and keys, as a script would move them
  engine::LogErrorCount errors_;

  Phase phase_ = Phase::Desk;
  bool started_ = false;
  int64_t phaseFrames_ = 0;  // frames since the level (or its end) began
  int64_t levelFrames_ = 0;
  int played_ = 0;
  int successes_ = 0, fails_ = 0, landings_ = 0;
  int bestPlanet_ = 0;
  int64_t totalFrames_ = 0;
  std::string stall_;

  // The level being played.
  AutoplayLevel level_;
  int64_t moneyAtLaunch_ = 0;
  int64_t landingsAtStart_ = 0, discoveredAtStart_ = 0, buildsAtStart_ = 0;
  int buys_ = 0;
  std::set<std::string> refused_;  // merges and mounts the desk turned down this level
  std::string lastTry_, deskBefore_;
  bool held_ = false;              // the boost is held
  float pointerX_ = 0.0f;
  bool claimed_ = false, upgraded_ = false, reported_ = false;
  int64_t pressedAt_ = -1000;      // the phase frame of the last press on a result screen
};

}  // namespace app
