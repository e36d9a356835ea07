#pragma once
// The play log's scene component: counts lift-offs and times every flight from its latest
// lift-off to the empty tank or the overheat, and takes the scores and earnings other parts
// report. Reached through `instance` (null when the scene has no play log: reporters check).
// Listens only while enabled; `logs` is an asset that outlives the scene.
#include "core/EventPayloads.h"
#include "core/LogList.h"
#include "core/SubscriptionSet.h"
#include "engine/Object.h"

namespace Quillmark::Core {

class SaveToLogs : public engine::Component {
 public:
  static inline SaveToLogs* instance = nullptr;

  LogList* logs = nullptr;
  double time = 0.0;  // game time of the latest lift-off

  ~SaveToLogs() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SaveScore(float score);
  void SaveHighScore(float highScore);
  void SaveCurrency(float currency);
  void SaveFlyTime(float flyTime);
  void SavePlayTime();
  void Increase();

  void OnLiftOffHandler(RocketController* rocket);
  void OnFuelEmptyHandler(RocketController* rocket);
  void OnHeatMaxHandler(RocketController* rocket);

 private:
  void FlightEnded();
  bool HasLogs();

  bool missingLogsReported_ = false;
  SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Core
