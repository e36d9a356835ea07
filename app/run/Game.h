#pragma once
// One run of the game: sets up the store, the World and its systems, the scenes, and drives
// frames either in a window (real time, 30 fps) or headless (fixed 1/30 s steps, as fast as the
// CPU allows). Owned by main(); lives for the process.
#include <filesystem>
#include <memory>

#include "app/run/Options.h"
#include "app/run/ScriptRunner.h"
#include "platform/ads/MediationSettings.h"

namespace engine {
class World;
class ManualClock;
class RunWallClock;
}

namespace app {

class Display;

class Game {
 public:
  explicit Game(Options options);
  ~Game();
  int Run();

  // Exposed for tests that drive a Game frame by frame.
  bool Setup(std::string& error);
  engine::World& world() { return *world_; }
  ScriptProbes& probes() { return probes_; }
  // The headless run's frame clock (null in a window), for tests that step frames as Loop does.
  engine::ManualClock* headlessClock() { return manualClock_.get(); }

 private:
  int CheckData();
  void SetupAds(uint64_t seed, platform::MediationSettings settings);
  int Loop();
  bool Locate(const std::string& name, glm::vec2& refPos);
  // The calendar a script moves: the run's own clock, made on first use in a windowed run that
  // was following the system clock.
  engine::RunWallClock& Calendar();

  Options options_;
  std::filesystem::path saveDir_;
  std::unique_ptr<engine::World> world_;
  std::shared_ptr<engine::ManualClock> manualClock_;
  std::shared_ptr<engine::RunWallClock> calendar_;  // null while the system clock is followed
  std::unique_ptr<Display> display_;
  ScriptProbes probes_;
};

}  // namespace app
