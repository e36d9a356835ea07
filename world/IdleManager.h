#pragma once
// The idle economy's clock work in the level scene. On its first frame it credits every reached
// planet with the missions its idle rocket completed while the game was closed, and moves each
// planet's stored date over them (keeping the phase of the current mission). Once the tutorial's
// cash-box step ("Claim") has been played it checks every second of game time for rockets that
// arrive and credits each arrival it sees. Lives on the level scene's managers object and goes
// with the scene; the first-frame credit runs at every level load.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/SubscriptionSet.h"
#include "economy/RocketStateAndTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Quillmark {
class PlanetsData;
namespace Core {
class RemoteIntegerSO;
}
}  // namespace Quillmark

namespace Quillmark::Economy {

class IdleController;

class IdleManager : public engine::Component {
 public:
  static constexpr const char* kClaimKey = "Claim";  // the tutorial's cash-box step, non-zero once played
  static constexpr int64_t kDefaultCapacityMultiplier = 10;  // assets/remote-values.json

  // --- set by the scene builder before the object wakes
  std::shared_ptr<const PlanetsData> planetsData;
  const Core::RemoteIntegerSO* remoteCashBoxCapacityMultiplier = nullptr;
  // The planet the player stands on; by default the stored "currentPlanet".
  std::function<int()> currentPlanetIndex;

  // The last amount and cap credited, and the one arrival flag of the check (for all planets).
  int64_t currentCurrency = 0;
  int64_t cappacity = 0;
  bool isCashBoxIncreased = false;

  // The first-frame step over every reached planet, committed to the store in one transaction,
  // so a kill keeps every moved date with its credit or neither.
  void CreditMissionsSinceLastRun();
  // One pass of the one-second check; commits once when it credited anything.
  void CheckArrivals();
  bool isTimerRunning() const;
  int64_t CapacityMultiplier() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Planets 0 .. the current one, stopping at the first filler.
  template <class Fn>
  void ForEachReachedPlanet(Fn&& fn);
  void Credit(const IdleController& idle, int missions, int planetIndex);
  void StartTimer();
  void OnClaimStateFinishedHandler();
  engine::Routine Timer();

  engine::RoutineHandle timer_;
  bool started_ = false;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
