#pragma once
// The flight's score keeper, reached as Managers.scoreManager. It holds the score of the running
// flight in metres (fed by the player's rocket), the stored best of normal play ("HighScore"),
// the high-score mode's score (the height climbed weighted by the rocket's total module level)
// and that mode's stored record ("HsHighScore"). Beating the best raises OnHighScoreBeat once
// per flight and counts it; beating the mode's record lowers the leaderboard rank once per
// scene. A component of the level scene, built afresh with every load; it subscribes while
// enabled.
//
// The best is cached: the Score setter runs every frame of a climb and compares with the cache,
// not the store. The cache is loaded on the keeper's first frame (and on the first Score write
// if that comes earlier), so a flight never overwrites a stored best with a lower score. A best
// rising every frame reaches the store at once on the flight's first beat, then at most every
// kBestSaveSeconds, and at once when the flight ends (fuel-out, a landing), when the best is
// read and when the keeper goes: the store commits every frame that changed it, and a commit a
// frame would cost a climbing flight more than its whole frame budget. A crash loses at most
// that half second of a best.
#include "core/SubscriptionSet.h"
#include "engine/Object.h"

namespace Quillmark {

class Planet;
class RocketController;

class ScoreManager : public engine::Component {
 public:
  // What the record of the high-score mode reads before any was saved (the leaderboard's row).
  static constexpr float kHsHighScoreShown = 250.0f;
  // A beaten record moves the player up by a draw from this range (inclusive), never above 3rd.
  static constexpr int kRankDropMin = 100;
  static constexpr int kRankDropMax = 349;
  static constexpr int kBestRank = 3;
  // Old saves counted beats as 0.6 of their lift-offs.
  static constexpr double kMigrationBeatsPerLiftOff = 0.6;
  static constexpr double kBestSaveSeconds = 0.5;

  int score = 0;
  int highScore = 0;
  bool isHighScoreBeat = false;
  bool isHighScoreMode = false;
  bool isHsHighScoreBeat = false;
  float hsHighScore = 0.0f;
  float hSScore = 0.0f;
  int totalPartLevel = 0;
  float scoreMultiplier = 0.0f;  // read by the collectables' labels in the high-score mode

  int Score() const { return score; }
  // Stores, raises OnScoreChanged, and outside the high-score mode raises the best with it.
  void SetScore(int value);
  // Reads "HighScore" into the cache (a best not yet saved is saved first).
  int HighScore();
  // Stores cache and key; the first time in a flight raises OnHighScoreBeat and counts it.
  void SetHighScore(int value);
  float HSScore() const { return hSScore; }
  // The multiplied score; above the cached record it becomes the record.
  void SetHSScore(float height);
  // Reads "HsHighScore" (shown as 250 before one was saved) into the cache.
  float HsHighScore();
  // Stores the cache; the first time in the scene also saves it and lowers the rank.
  void SetHsHighScore(float value);
  // totalPartLevel from the player's rocket's modules; scoreMultiplier a sixteenth of it.
  void CalculateScoreMultiplier();

  void OnEnable() override;
  void OnDisable() override;
  // The one-time migration of old saves, and the caches.
  void Start() override;
  // Saves a best that has waited kBestSaveSeconds.
  void Update() override;

  void OnRocketSpawnedHandler(RocketController* rocket);
  void OnHighScoreModeHandler(bool active);
  void OnLiftOffHandler(RocketController* rocket);
  void OnFuelEmptyHandler(RocketController* rocket);
  void OnRocketStartLandingHandler(Planet* planet, RocketController* rocket);
  // Writes a best that has not reached the store yet.
  void SaveBest();

 private:
  Core::SubscriptionSet subscriptions_;
  bool highScoreLoaded_ = false;
  bool bestUnsaved_ = false;
  double bestSavedAt_ = 0.0;  // unscaled time
};

}  // namespace Quillmark
