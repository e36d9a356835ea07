#include "app/run/Game.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/ads/AdOverlay.h"
#include "app/audio/SdlMixerBackend.h"
#include "app/haptics/ControllerRumble.h"
#include "app/run/AppAssets.h"
#include "app/run/Display.h"
#include "app/run/GamePorts.h"
#include "app/run/SaveFolder.h"
#include "app/scenes/Scenes.h"
#include "engine/Clock.h"
#include "engine/DataAsset.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "platform/Haptics.h"
#include "platform/RemoteConfig.h"
#include "platform/ads/AdsMode.h"
#include "platform/ads/MediationService.h"
#include "platform/ads/MediationSettings.h"
#include "platform/analytics/MetricsService.h"

namespace app {

namespace {

// Commits the preferences store at the end of every frame that changed something.
class StoreCommitSystem final : public engine::FrameSystem {
 public:
  void RunPhase(engine::World&, engine::FramePhase) override { engine::PrefsStore::Instance().CommitIfDirty(); }
};

}  // namespace

Game::Game(Options options) : options_(std::move(options)) {}
Game::~Game() {
  world_.reset();
  platform::MetricsService::WaitForDependencyCheck();
  engine::AudioBackend::Set(nullptr);                // closes the device before the window goes
  platform::Haptics::Instance().SetDevice(nullptr);  // lets go of the controller while SDL is up
  display_.reset();
}

std::filesystem::path AssetsFolder(const Options& o) {
  if (!o.assetsDir.empty()) return o.assetsDir;
  return std::filesystem::path(ROCKET_SOURCE_DIR) / "assets";
}

bool Game::Setup(std::string& error) {
  // The tuned numbers come first: a broken asset stops start-up before the save folder or
  // anything else is touched, with the same lines --check-data prints.
  engine::DataCheck report;
  AppAssets assets = LoadAppAssets(AssetsFolder(options_), report);
  if (!report.ok()) {
    error = "the data assets have problems:";
    for (auto& e : report.errors()) error += "\n  " + e;
    return false;
  }

  saveDir_ = ResolveSaveFolder(options_.saveDir);
  if (!PrepareSaveFolder(saveDir_, options_.freshSave, error)) return false;
  engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>(saveDir_ / "prefs.db"));

  uint64_t seed = options_.seed;
  if (!options_.seedGiven) seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  world_ = std::make_unique<engine::World>(seed);
  engine::World::SetCurrent(world_.get());
  if (options_.headless) {
    // No audio device: the silent backend keeps sound time on the same hand-driven clock.
    manualClock_ = std::make_shared<engine::ManualClock>();
    world_->SetClock(manualClock_);
    engine::AudioBackend::Set(std::make_unique<engine::SilentAudioBackend>(manualClock_));
  }
  // Calendar time for the idle economy. A window follows the system clock; a headless run starts
  // at the given date (or now) and moves with its simulated time, so simulated minutes are idle
  // minutes; --clock gives the start in either.
  if (options_.headless || !options_.clock.empty()) {
    const auto start = options_.clock.empty() ? std::chrono::system_clock::now()
                                              : engine::ParseDate(options_.clock).value_or(std::chrono::system_clock::now());
    std::shared_ptr<const engine::IClock> frames = manualClock_;
    if (!frames) frames = std::make_shared<engine::SteadyClock>();
    calendar_ = std::make_shared<engine::RunWallClock>(start, std::move(frames));
    world_->SetWallClock(calendar_);
  }
  world_->AddOwnedSystem<StoreCommitSystem>({engine::FramePhase::EndOfFrame});
  SetupAds(seed, assets.game.mediation);

  // The store is open: the live values may read it now.
  Quillmark::InstallGameAssets(assets.game);
  InstallGamePorts();
  platform::RemoteConfig::Instance().LoadAtStart(saveDir_, options_.remoteConfig);

  SceneContext ctx{AssetsFolder(options_), saveDir_, &probes_, &assets};
  InstallScenes(*world_, ctx);

  if (!options_.headless) {
    display_ = OpenWindowDisplay(*world_, error, options_.windowWidth, options_.windowHeight);
    if (!display_) return false;
    engine::AudioBackend::Set(SdlMixerBackend::CreateOrSilent());
    AdOverlay::Create(*world_, assets.adOverlay);
    InstallControllerRumble();  // headless runs only log haptics
  }
  world_->LoadScene(0);
  return true;
}

// The ads stand-in: its settings from the ads asset with the app key's overrides, how ads answer
// (--ads), and the pump that hands its results to the game once a frame.
void Game::SetupAds(uint64_t seed, platform::MediationSettings settings) {
  const char* envKey = std::getenv(platform::MediationSettings::kAppKeyEnvironment);
  settings.ApplyOverrides(envKey ? envKey : "", options_.adsAppKey);
  engine::Log().info("mediation: app key from the {}", settings.keySource);
  platform::MediationSettings::SetCurrent(std::move(settings));
  platform::AdsMode mode = platform::AdsMode::ReadyFinish;
  platform::ParseAdsMode(options_.ads, mode);  // the command line only lets known names through
  platform::MediationService::Instance().Configure(mode, seed);
  platform::MediationService::InstallPump(*world_);
}

int Game::CheckData() { return app::CheckData(AssetsFolder(options_), std::cout, std::cerr); }

int Game::Run() {
  if (options_.checkData) return CheckData();
  std::string error;
  if (!Setup(error)) {
    std::cerr << "rocket: " << error << "\n";
    return 2;
  }
  return Loop();
}

engine::RunWallClock& Game::Calendar() {
  if (!calendar_) {
    calendar_ = std::make_shared<engine::RunWallClock>(std::chrono::system_clock::now(),
                                                       std::make_shared<engine::SteadyClock>());
    world_->SetWallClock(calendar_);
  }
  return *calendar_;
}

bool Game::Locate(const std::string& name, glm::vec2& refPos) { return LocateClickable(*world_, name, refPos); }

int Game::Loop() {
  engine::World& w = *world_;
  std::unique_ptr<ScriptRunner> script;
  if (!options_.script.empty()) {
    std::vector<std::string> lines;
    std::string error;
    if (!ScriptRunner::Load(options_.script, lines, error)) {
      std::cerr << "rocket: " << error << "\n";
      return 2;
    }
    ScriptRunner::Hooks hooks;
    hooks.locate = [this](engine::World&, const std::string& n, glm::vec2& p) { return Locate(n, p); };
    hooks.locateObject = [](engine::World& world, const std::string& n, glm::vec2& p) {
      return LocateObject(world, n, p);
    };
    hooks.screenshot = [this](const std::string& file, std::string& why) {
      if (!display_) {
        why = "a headless run cannot render";
        return false;
      }
      return display_->SaveScreenshot(file, why);
    };
    hooks.key = [](engine::World& world, const std::string& k) { PressKey(world, k); };
    hooks.keyState = [](engine::World& world, const std::string& k, bool down) { SetKey(world, k, down); };
    hooks.setClock = [this](engine::World&, std::chrono::system_clock::time_point t) { Calendar().Set(t); };
    hooks.advanceClock = [this](engine::World&, std::chrono::seconds s) { Calendar().Advance(s); };
    script = std::make_unique<ScriptRunner>(
        std::move(lines), std::filesystem::path(options_.script).filename().string(), hooks, &probes_);
  }

  const double step = 1.0 / 30.0;
  auto last = std::chrono::steady_clock::now();
  while (true) {
    if (options_.frames && w.time.frameCount >= *options_.frames) break;
    if (display_ && !display_->PollEvents(w)) break;
    if (script && !script->BeforeFrame(w)) break;
    if (options_.headless) {
      manualClock_->Advance(step);
      w.Tick(step);
    } else {
      const auto now = std::chrono::steady_clock::now();
      const double dt = std::chrono::duration<double>(now - last).count();
      last = now;
      w.Tick(dt);
      display_->Present(w);
      // Hold the target frame rate.
      const double target = 1.0 / std::max(1, w.time.targetFrameRate);
      const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
      if (spent < target) std::this_thread::sleep_for(std::chrono::duration<double>(target - spent));
    }
  }
  engine::PrefsStore::Instance().Save();

  if (!options_.screenshot.empty()) {
    std::string why;
    if (!display_) {
      std::cerr << "rocket: no screenshot: a headless run cannot render\n";
    } else if (!display_->SaveScreenshot(options_.screenshot, why)) {
      std::cerr << "rocket: no screenshot: " << why << "\n";
      return 1;
    }
  }
  if (script && script->failed()) {
    std::cerr << "rocket: script failed: " << script->error() << "\n";
    return 1;
  }
  if (script) std::cout << "script passed (" << script->expectationsPassed() << " expectations)\n";
  return 0;
}

}  // namespace app
