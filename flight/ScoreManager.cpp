/*
 * Takes the values of a running flight and keeps two records from them, one for normal play and
 * one for the high-score mode. SetScore passes a better score to SetHighScore, which changes the
 * cache and marks it unsaved; SaveBest carries it to the store, called from Update, the flight
 * events, reads and OnDisable. The mode's score skips this path: SetHSScore weights the height
 * with a multiplier refreshed on spawn, mode change and lift-off.
 */
#include "flight/ScoreManager.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "desk/RocketPart.h"
#include "engine/World.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"

namespace Quillmark {

using Core::EventManager;
using Core::SaveManager;

namespace {

RocketController* PlayerRocket() {
  auto* managers = InstanceManager::Managers::instance();
  RocketManager* rockets = managers ? managers->rocketManager.Get() : nullptr;
  return rockets ? rockets->userRc.Get() : nullptr;
}

}  // namespace

void ScoreManager::OnEnable() {
  subscriptions_.Add(EventManager::OnRocketSpawned, {this, &ScoreManager::OnRocketSpawnedHandler});
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &ScoreManager::OnHighScoreModeHandler});
  subscriptions_.Add(EventManager::OnLiftOff, {this, &ScoreManager::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &ScoreManager::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnRocketStartLanding, {this, &ScoreManager::OnRocketStartLandingHandler});
}

void ScoreManager::OnDisable() {
  subscriptions_.Clear();
  SaveBest();
}

void ScoreManager::Update() {
  if (bestUnsaved_ && world().time.unscaledTime - bestSavedAt_ >= kBestSaveSeconds) SaveBest();
}

void ScoreManager::SaveBest() {
  if (!bestUnsaved_) return;
  bestUnsaved_ = false;
  bestSavedAt_ = world().time.unscaledTime;
  SaveManager::SetInt(SaveManager::HighScore, highScore);
}

void ScoreManager::OnRocketStartLandingHandler(Planet*, RocketController*) { SaveBest(); }

void ScoreManager::Start() {
  HighScore();
  if (SaveManager::GetInt(SaveManager::IsHighScoreAdjusted, 0) <= 0) {
    // With 10 lift-offs the index becomes 6; SetHighScore(0) below then makes it 7 and sets the
    // stored best to 0.
    const int liftOffs = SaveManager::GetInt(SaveManager::LiftOff, 0);
    SaveManager::SetInt(SaveManager::HighScoreBeatIndex,
                        static_cast<int>(std::lround(liftOffs * kMigrationBeatsPerLiftOff)));
    SaveManager::SetInt(SaveManager::IsHighScoreAdjusted, 1);
    // Through the setter: the scene is fresh, so this counts as one more beat.
    SetHighScore(0);
  }
  // A new player's first run of the mode beats the record at once.
  hsHighScore = SaveManager::GetFloat(SaveManager::HsHighScore, 0.0f);
}

void ScoreManager::SetScore(int value) {
  score = value;
  // Raised before the comparison, so a listener called by it still sees the old best. An equal
  // score does not beat the best.
  EventManager::OnScoreChanged.Raise(value);
  if (isHighScoreMode) return;
  if (!highScoreLoaded_) HighScore();
  if (value > highScore) SetHighScore(value);
}

int ScoreManager::HighScore() {
  SaveBest();
  highScore = SaveManager::GetInt(SaveManager::HighScore, 0);
  highScoreLoaded_ = true;
  return highScore;
}

void ScoreManager::SetHighScore(int value) {
  highScore = value;
  highScoreLoaded_ = true;
  bestUnsaved_ = true;
  if (isHighScoreBeat) return;
  SaveBest();
  // Set before the raise, so a handler that writes a higher score again cannot raise the event a
  // second time.
  isHighScoreBeat = true;
  EventManager::OnHighScoreBeat.Raise();
  SaveManager::SetInt(SaveManager::HighScoreBeatIndex, SaveManager::GetInt(SaveManager::HighScoreBeatIndex, 0) + 1);
}

void ScoreManager::SetHSScore(float height) {
  hSScore = scoreMultiplier * height;
  if (hSScore > hsHighScore) SetHsHighScore(hSScore);
}

float ScoreManager::HsHighScore() {
  hsHighScore = SaveManager::GetFloat(SaveManager::HsHighScore, kHsHighScoreShown);
  return hsHighScore;
}

void ScoreManager::SetHsHighScore(float value) {
  hsHighScore = value;
  if (isHsHighScoreBeat) return;
  isHsHighScoreBeat = true;
  SaveManager::SetFloat(SaveManager::HsHighScore, value);
  // The upper bound is exclusive, hence the + 1. From rank 200 a draw of 250 gives -50, which is
  // held at 3.
  const int drop = world().random.Range(kRankDropMin, kRankDropMax + 1);
  Core::LevelManager::SetRank(std::max(kBestRank, Core::LevelManager::GetRank() - drop));
}

void ScoreManager::CalculateScoreMultiplier() {
  totalPartLevel = 0;
  if (const RocketController* rocket = PlayerRocket())
    for (const auto& part : rocket->rocketParts)
      if (const RocketPart* p = part.Get()) totalPartLevel += p->Level();
  // The factor is 0.0625: a total level of 16 gives 1.0. Without a rocket the total is 0, and so
  // is the mode's score.
  scoreMultiplier = static_cast<float>(totalPartLevel) * 25.0f * 0.25f / 100.0f;
}

void ScoreManager::OnRocketSpawnedHandler(RocketController*) {
  score = 0;
  isHighScoreBeat = false;
  const Core::GameManager* game = Core::GameManager::instance();
  // This keeper listens to the event too, so the raise is what sets isHighScoreMode. Without a
  // game manager the mode is off.
  EventManager::OnHighScoreMode.Raise(game && game->isHighScore);
  CalculateScoreMultiplier();
}

void ScoreManager::OnHighScoreModeHandler(bool active) {
  isHighScoreMode = active;
  CalculateScoreMultiplier();
}

void ScoreManager::OnLiftOffHandler(RocketController*) { CalculateScoreMultiplier(); }

void ScoreManager::OnFuelEmptyHandler(RocketController* rocket) {
  SaveBest();
  // PlayerRocket may return null as well; without the first test two nulls would match.
  if (rocket && rocket == PlayerRocket() && isHsHighScoreBeat) SaveManager::SetFloat(SaveManager::HsHighScore, hSScore);
}

}  // namespace Quillmark
