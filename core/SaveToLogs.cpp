#include "core/SaveToLogs.h"

#include "core/EventManager.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Quillmark::Core {

SaveToLogs::~SaveToLogs() {
  if (instance == this) instance = nullptr;
}

void SaveToLogs::Awake() { instance = this; }

void SaveToLogs::OnEnable() {
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnLiftOff, Bind<&SaveToLogs::OnLiftOffHandler>(this));
  subscriptions_.Add(EventManager::OnFuelEmpty, Bind<&SaveToLogs::OnFuelEmptyHandler>(this));
  subscriptions_.Add(EventManager::OnHeatMax, Bind<&SaveToLogs::OnHeatMaxHandler>(this));
}

void SaveToLogs::OnDisable() { subscriptions_.Clear(); }

// The scene builder sets `logs`; without it the entries have nowhere to go. That is the builder's
// mistake, reported once per component in every build; the game itself plays on without a log.
bool SaveToLogs::HasLogs() {
  if (logs) return true;
  if (!missingLogsReported_)
    engine::Log().error("play log on \"{}\" has no LogList: its entries are dropped", gameObject()->name());
  missingLogsReported_ = true;
  return false;
}

#define QUILLMARK_REQUIRE_LOGS() \
  if (!HasLogs()) return

void SaveToLogs::SaveScore(float score) {
  QUILLMARK_REQUIRE_LOGS();
  logs->score.push_back(score);
}
void SaveToLogs::SaveHighScore(float highScore) {
  QUILLMARK_REQUIRE_LOGS();
  logs->bestScore.push_back(highScore);
}
void SaveToLogs::SaveCurrency(float currency) {
  QUILLMARK_REQUIRE_LOGS();
  logs->currency.push_back(currency);
}
void SaveToLogs::SaveFlyTime(float flyTime) {
  QUILLMARK_REQUIRE_LOGS();
  logs->flyTime.push_back(flyTime);
}
void SaveToLogs::SavePlayTime() {
  QUILLMARK_REQUIRE_LOGS();
  logs->playTime.push_back(static_cast<float>(world().time.realtimeSinceStartup));
}
void SaveToLogs::Increase() {
  QUILLMARK_REQUIRE_LOGS();
  ++logs->liftOff;
}

// Every rocket counts, the rival's too: the rocket is not looked at.
void SaveToLogs::OnLiftOffHandler(RocketController*) {
  time = world().time.time;
  Increase();
}
void SaveToLogs::OnFuelEmptyHandler(RocketController*) { FlightEnded(); }
void SaveToLogs::OnHeatMaxHandler(RocketController*) { FlightEnded(); }

void SaveToLogs::FlightEnded() {
  SaveFlyTime(static_cast<float>(world().time.time - time));
  SavePlayTime();
}

}  // namespace Quillmark::Core
