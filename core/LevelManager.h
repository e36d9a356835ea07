#pragma once
// The level loader: picks the level scene from the level index, reloads it at every retry,
// counts successful levels ("lift_off_success"), reports level start, completion and failure to
// the publisher's service, sends the attribution milestones, and keeps the player's base rank
// for the generated leaderboard. Lives on the boot object next to GameManager, for the whole run.
#include <optional>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"

namespace Quillmark {
class RocketController;
}

namespace Quillmark::Core {

class IntValue;

class LevelManager : public engine::Component {
 public:
  IntValue* levelIndex = nullptr;  // the level number that chooses the level scene
  // The publisher's service is part of the build: its scene takes build index 1, before the
  // level scenes, and level reports are sent.
  bool isMarmotSDKActivated = false;

  // The build index of the level scene for a level number, given the build's scene count, or
  // none when the build has no level scene. Levels past the last scene wrap around; the number
  // itself should already be at least 1 (LoadLevel repairs 0).
  static std::optional<int> SceneIndexForLevel(int level, int sceneCount, bool publisherScene);

  // Loads the chosen level scene (at the end of the frame) and raises OnGameLoaded at once.
  void LoadLevel();
  // For a privacy button: the publisher service's own settings view.
  void PrivacyPolicy();
  void OnLevelIndexIncreasedHandler();

  // A milestone at levels 10, 20, 30, 40 and 50; any other level sends nothing.
  static void TrySendAttributionEvent(int level);
  // The token of a level's milestone, or null when the level has none.
  static const char* AttributionTokenFor(int level);

  // The player's leaderboard rank ("PlayerRank"), starting from the base rank.
  static int GetRank();
  static void SetRank(int value);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static int GetBaseRank();
  static void SetBaseRank(int value);
  void UpdateBaseRank();

  void OnGameLoadedHandler();
  void OnGameFailedHandler();
  void OnLevelRetriedHandler();
  void OnGameSuccessHandler();
  void OnRocketLandedPlanetHandler(RocketController* rocket, int planetIndex);

  SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Core
