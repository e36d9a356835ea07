#pragma once
// Owner of the game state: turns the flow events (started, succeeded, failed, proceeded,
// retried) into state broadcasts and forwards the developer dollar bonus to the wallet. Lives on
// the boot object, which outlives every level scene. It subscribes once, when created; its
// destruction removes its own handlers and then runs the bus's teardown (EventManager::Destroy),
// which clears every bound event.
#include "core/GameState.h"
#include "core/SubscriptionSet.h"
#include "engine/Object.h"

namespace Quillmark::Core {

class GameStateVariable;
class IntValue;

class GameManager : public engine::Component {
 public:
  // The live GameManager, or null before the boot scene is built and after it is destroyed.
  static GameManager* instance();

  GameStateVariable* stateVariable = nullptr;  // the shared state asset
  IntValue* levelIndexValue = nullptr;         // kept for the asset wiring; nothing reads it
  bool isHighScore = false;                    // the last OnHighScoreMode payload

  // Pregame is never stored: asking for it raises OnGameStarted, whose handler here moves the
  // game on to Ingame. Any other state is stored and broadcast with OnGameStateChanged.
  void BroadcastChange(GameState state);

  bool isGameStartedPerSession() const { return _isGameStartedPerSession; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameLoadedHandler();
  void OnGameStartedHandler();
  void OnGameSucceededHandler();
  void OnGameFailedHandler();
  void OnLevelProceededHandler();
  void OnLevelRetriedHandler();
  void OnCurrencyIncreasedHandler(int amount, bool isAnimated);
  void OnHighScoreModeHandler(bool isActive);

  bool _isGameStartedPerSession = false;
  SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Core
