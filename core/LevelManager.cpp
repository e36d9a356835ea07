#include "core/LevelManager.h"

#include "core/EventManager.h"
#include "core/IntValue.h"
#include "core/SaveManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/AttributionService.h"
#include "platform/PublisherService.h"

namespace Quillmark::Core {

namespace {

// The base rank a fresh player starts from, and the best one a start may climb from.
constexpr int kDefaultBaseRank = 17000;
constexpr int kBestStartingBaseRank = 4000;

}  // namespace

std::optional<int> LevelManager::SceneIndexForLevel(int level, int sceneCount, bool publisherScene) {
  const int offset = publisherScene ? 1 : 0;
  // Build indices 0 .. offset hold the boot scene (and the publisher's); the levels follow.
  const int n = sceneCount - offset - 1;
  if (n <= 0) return std::nullopt;
  int v = level;
  if (v > n) {
    const int r = v % n;
    v = r == 0 ? n : r;
  }
  return v + offset;
}

void LevelManager::Awake() {
  subscriptions_.Add(EventManager::OnGameLoaded, {this, &LevelManager::OnGameLoadedHandler});
  subscriptions_.Add(EventManager::OnGameFailed, {this, &LevelManager::OnGameFailedHandler});
  subscriptions_.Add(EventManager::OnLevelRetried, {this, &LevelManager::OnLevelRetriedHandler});
  subscriptions_.Add(EventManager::OnGameSucceeded, {this, &LevelManager::OnGameSuccessHandler});
  subscriptions_.Add(EventManager::OnRocketLandedPlanet, {this, &LevelManager::OnRocketLandedPlanetHandler});
  LoadLevel();
}

void LevelManager::Start() { UpdateBaseRank(); }

void LevelManager::OnDestroy() {
  SaveManager::SetBool(SaveManager::IsLastPlayedModeHighScore, false);
  // GameManager's teardown of the bus normally clears these already; removing them here as well
  // keeps a LevelManager that dies on its own from leaving handlers behind.
  subscriptions_.Clear();
}

void LevelManager::LoadLevel() {
  int v = levelIndex ? levelIndex->Value() : 1;
  if (v < 1) {
    // 0 is how a fresh index reads before the first level; anything lower is a damaged save.
    if (v < 0) engine::Log().warn("level index {} is not a level; playing level 1", v);
    if (levelIndex) levelIndex->SetValue(1);
    v = 1;
  }
  const int count = world().sceneCountInBuildSettings();
  const auto scene = SceneIndexForLevel(v, count, isMarmotSDKActivated);
  if (!scene) {
    engine::Log().error("LevelManager: the build has no level scene ({} scene(s)); staying in this one", count);
    return;
  }
  world().LoadScene(*scene);
  EventManager::OnGameLoaded.Raise();
}

void LevelManager::PrivacyPolicy() {
  if (isMarmotSDKActivated) platform::PublisherService::ShowPrivacySettings();
}

void LevelManager::OnLevelIndexIncreasedHandler() {
  if (levelIndex) levelIndex->SetValue(levelIndex->Value() + 1);
}

void LevelManager::OnLevelRetriedHandler() { LoadLevel(); }

void LevelManager::OnGameLoadedHandler() {
  const int level = SaveManager::GetInt(SaveManager::lift_off_success, 1);
  if (isMarmotSDKActivated) platform::PublisherService::ReportLevelStarted(level);
  TrySendAttributionEvent(level);
}

void LevelManager::OnGameSuccessHandler() {
  const int level = SaveManager::GetInt(SaveManager::lift_off_success, 1);
  if (isMarmotSDKActivated) platform::PublisherService::ReportLevelCompleted(level);
  SaveManager::SetInt(SaveManager::lift_off_success, level + 1);
}

void LevelManager::OnRocketLandedPlanetHandler(RocketController*, int) {
  // A landing on the target planet counts one level, like running out of fuel.
  OnGameSuccessHandler();
}

void LevelManager::OnGameFailedHandler() {
  if (isMarmotSDKActivated) platform::PublisherService::ReportLevelFailed(levelIndex ? levelIndex->Value() : 1);
}

const char* LevelManager::AttributionTokenFor(int level) {
  switch (level) {
    case 10:
      return "hx8rvo";
    case 20:
      return "tb2kyu";
    case 30:
      return "wd3npa";
    case 40:
      return "fo6jzl";
    case 50:
      return "qz7mek";
    default:
      return nullptr;
  }
}

void LevelManager::TrySendAttributionEvent(int level) {
  if (const char* token = AttributionTokenFor(level)) platform::AttributionService::TrackEvent(token);
}

int LevelManager::GetRank() { return SaveManager::GetInt(SaveManager::PlayerRank, GetBaseRank()); }
void LevelManager::SetRank(int value) { SaveManager::SetInt(SaveManager::PlayerRank, value); }
int LevelManager::GetBaseRank() { return SaveManager::GetInt(SaveManager::PlayerBaseRank, kDefaultBaseRank); }
void LevelManager::SetBaseRank(int value) { SaveManager::SetInt(SaveManager::PlayerBaseRank, value); }

void LevelManager::UpdateBaseRank() {
  // Every start of the game moves the player 100 to 299 places up the board; the climb starts
  // from 4000 at best, so the base rank never ends below 3701.
  if (GetBaseRank() < kBestStartingBaseRank) SetBaseRank(kBestStartingBaseRank);
  SetBaseRank(GetBaseRank() - world().random.Range(100, 300));
  SetRank(GetBaseRank());
}

}  // namespace Quillmark::Core
