#pragma once
// A headless run of the game as `rocket --headless` makes it: app::Game's own set-up (store in a
// save folder, ads, data assets, remote configuration, the scenes and their script probes), so a
// test sees the scenes the game really builds. A test may seed the save folder before Start (an
// ad-free save), set the window and its density, and add the windowed run's ad overlay. Frames
// are the headless run's 1/30 s. What the run leaves process-wide is reset on the way out (and
// by Stop, for a test that runs the game more than once).
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ads/AdOverlay.h"
#include "app/run/Game.h"
#include "core/GameFixture.h"
#include "core/GameStateVariable.h"
#include "core/settings/SettingsAssets.h"
#include "core/ui/UIManager.h"
#include "engine/DataAsset.h"
#include "engine/PrefsStore.h"
#include "engine/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "platform/EventLog.h"
#include "platform/Haptics.h"
#include "platform/ads/MediationService.h"
#include "platform/ads/MediationSettings.h"
#include "platform/analytics/MetricsService.h"
#include "services/AdsManager.h"

class GameRunFixture : public GameFixture {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;

  GameRunFixture() { ResetRun(); }
  void TearDown() override {
    Stop();
    GameFixture::TearDown();
  }
  ~GameRunFixture() override { ResetRun(); }

  static std::filesystem::path Assets() { return std::filesystem::path(ROCKET_SOURCE_DIR) / "assets"; }

  // Writes values into the save folder's store, as an earlier run would have left them.
  void Save(const std::string& key, int value) {
    engine::PrefsStore saved(dir.path() / "prefs.db");
    saved.SetInt(key, value);
    saved.Save();
  }

  // Sets the game up headless; the boot and level scenes are built when it returns.
  void Start() {
    app::Options options;
    options.headless = true;
    options.seed = kSeed;
    options.seedGiven = true;
    options.saveDir = dir.path().string();
    options.ads = ads;
    options.clock = startClock;
    game_ = std::make_unique<app::Game>(options);
    std::string error;
    ASSERT_TRUE(game_->Setup(error)) << error;
  }

  // Ends the run as the process would and resets what it left behind, so a test can Start
  // another (with the same save folder, unless the test changes it).
  void Stop() {
    game_.reset();
    engine::World::SetCurrent(&world);
    engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());  // lets go of the save folder
    ResetRun();
    ResetGame();
  }

  // The windowed run's ad overlay, as Game::Setup adds it when there is a window.
  app::AdOverlay* AddAdOverlay() {
    engine::DataFile file(Assets() / "ads.json");
    return app::AdOverlay::Create(w(), app::AdOverlaySettings::Load(file));
  }

  engine::World& w() { return game_->world(); }
  app::Game& game() { return *game_; }
  engine::UiSystem& ui() { return engine::UiSystem::Install(w()); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) w().Tick(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  // Frames as the headless loop runs them: its clock moves too, so real time and the calendar
  // advance with game time.
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
      if (engine::ManualClock* frames = game_->headlessClock()) frames->Advance(kFrame);
      w().Tick(kFrame);
    }
  }
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5)); }
  // A press and release at the centre of the named button, one frame each.
  void Tap(const std::string& button) {
    engine::Button* b = engine::UiSystem::FindButton(w(), button);
    ASSERT_NE(b, nullptr) << button;
    auto at = engine::UiSystem::ScreenCenterOf(*b->gameObject());
    ASSERT_TRUE(at.has_value()) << button;
    w().input.FeedPointer(*at, true);
    Frames(1);
    w().input.FeedPointer(*at, false);
    Frames(1);
  }

  testing_support::TempDir dir;
  std::string startClock;      // --clock of the next Start; empty: the system time
  std::string ads = "finish";  // --ads of the next Start

 private:
  static void ResetRun() {
    Quillmark::Core::GameStateVariable::Shared().OnEnable();
    Quillmark::SettingsAssets::Instance().Reset();
    Quillmark::UIManager::isGodMode = false;
    platform::Haptics::Instance().Reset();
    platform::EventLog::Reset();
    platform::MediationService::Instance().Reset();
    platform::MediationSettings::SetCurrent({});
    platform::MetricsService::Reset();
    Quillmark::Services::AdsManager::OnAnyAdVideoStarted.Clear();
    Quillmark::Services::AdsManager::OnAnyAdVideoStopped.Clear();
    Quillmark::Services::AdsManager::OnFirstInterstitialFinished.Clear();
  }

  std::unique_ptr<app::Game> game_;
};
