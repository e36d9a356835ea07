#pragma once
// Base of the box-row tests: the game as the headless run builds it (GameRunFixture), with the
// level scene's spawner, slots, arrows and counters reached through the scene's locator. A
// flight starts as the score keeper starts it at each spawn of the player's rocket, with
// OnHighScoreMode; saves written before Start are what a start-up finds.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/GameRunFixture.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "desk/FuelTankController.h"
#include "engine/tween/TweenSystem.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "world/CollectableBase.h"
#include "world/CollectableBoxesUIController.h"
#include "world/CollectableNewIndicator.h"
#include "world/CollectableSpawner.h"

class CollectablesFixture : public GameRunFixture {
 protected:
  using Spawner = Quillmark::CollectableSpawner;

  // Frames as the headless run makes them: the clock a step on, then the frame, so real-time
  // waits and delayed calls run as they do in the game.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      if (engine::ManualClock* run = game().headlessClock()) run->Advance(kFrame);
      w().Tick(kFrame);
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // Ends the run and empties the save folder, for the next case of a table.
  void StopFresh() {
    Stop();
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
  }

  // The game up, its level scene started (the in-game screen has raised OnGameStarted).
  void StartLevel() {
    Start();
    Frames(2);
  }
  // A flight's rows begin, normal (false) or high-score (true).
  void BeginRows(bool highScore = false) {
    Quillmark::Core::EventManager::OnHighScoreMode.Raise(highScore);
    Frames(1);
  }
  void LiftOff() {
    Quillmark::Core::EventManager::OnLiftOff.Raise(&rocket());
    Frames(1);
  }

  static Quillmark::InstanceManager::Managers& locator() { return *Quillmark::InstanceManager::Managers::instance(); }
  static Spawner& spawner() { return *locator().collectableSpawner; }
  static Quillmark::RocketController& rocket() { return *locator().rocketManager->userRc; }
  static Quillmark::CollectableBase& slot(int i) { return *spawner().collectables[i]; }
  static Quillmark::CollectableNewIndicator& arrow(int i) { return *spawner().collectableNewIndicators[i]; }
  static glm::vec3 RocketAt() { return rocket().transform().position(); }
  static int Saved(const Quillmark::Core::SaveKey& key) { return Quillmark::Core::SaveManager::GetInt(key, 0); }
};
