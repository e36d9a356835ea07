#include "core/GameManager.h"

#include "core/EventManager.h"
#include "core/GameStateVariable.h"
#include "core/LevelEarnings.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/ScreenSettings.h"

namespace Quillmark::Core {

namespace {
engine::Ref<GameManager> live;

ILevelEarnings* Wallet(const char* why) {
  auto* wallet = ILevelEarnings::Current();
  if (!wallet) engine::Log().warn("GameManager: no wallet in the scene to {}", why);
  return wallet;
}
}  // namespace

GameManager* GameManager::instance() { return live.Get(); }

void GameManager::Awake() {
  // The boot builder adds this component before LevelManager, so within OnLevelRetried the
  // earnings are cleared and OnGameStarted goes out before the reload is asked for (the other
  // order would end the same way).
  subscriptions_.Add(EventManager::OnGameLoaded, {this, &GameManager::OnGameLoadedHandler});
  subscriptions_.Add(EventManager::OnGameStarted, {this, &GameManager::OnGameStartedHandler});
  subscriptions_.Add(EventManager::OnGameSucceeded, {this, &GameManager::OnGameSucceededHandler});
  subscriptions_.Add(EventManager::OnGameFailed, {this, &GameManager::OnGameFailedHandler});
  subscriptions_.Add(EventManager::OnLevelProceeded, {this, &GameManager::OnLevelProceededHandler});
  subscriptions_.Add(EventManager::OnLevelRetried, {this, &GameManager::OnLevelRetriedHandler});
  subscriptions_.Add(EventManager::OnCurrencyIncreased, {this, &GameManager::OnCurrencyIncreasedHandler});
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &GameManager::OnHighScoreModeHandler});
  live = this;
  platform::ScreenSettings::SetNeverSleep(true);
  world().time.targetFrameRate = 30;
}

void GameManager::OnDestroy() {
  if (live == this) live.Reset();
  // Its own handlers first (the name-only events keep theirs through the teardown), then every
  // bound event of the bus.
  subscriptions_.Clear();
  EventManager::Destroy();
}

void GameManager::BroadcastChange(GameState state) {
  if (state == GameState::Pregame) {
    EventManager::OnGameStarted.Raise();
    return;
  }
  if (stateVariable) stateVariable->state = state;
  EventManager::OnGameStateChanged.Raise(state);
}

void GameManager::OnGameLoadedHandler() {}

void GameManager::OnGameStartedHandler() {
  _isGameStartedPerSession = true;
  BroadcastChange(GameState::Ingame);
}

void GameManager::OnGameSucceededHandler() { BroadcastChange(GameState::Success); }
void GameManager::OnGameFailedHandler() { BroadcastChange(GameState::Fail); }

void GameManager::OnLevelProceededHandler() {
  if (auto* wallet = Wallet("clear the level's earnings")) wallet->ClaimCurrencyForLevel(false);
  BroadcastChange(GameState::Pregame);
}

void GameManager::OnLevelRetriedHandler() {
  if (auto* wallet = Wallet("clear the level's earnings")) wallet->ResetCurrencyForLevel();
  BroadcastChange(GameState::Pregame);
}

void GameManager::OnCurrencyIncreasedHandler(int amount, bool /*isAnimated*/) {
  if (auto* wallet = Wallet("add the dollar bonus")) wallet->IncreaseDollars(amount);
}

void GameManager::OnHighScoreModeHandler(bool isActive) { isHighScore = isActive; }

}  // namespace Quillmark::Core
