#pragma once
// Lays out the rows of boxes the player's rocket can pick up in flight, on a fixed pool of six
// slots and six arrows made once with the scene. Each row stands phaseHeight above the rocket,
// spread across its heading: from half the heading angle minus the row's half-width to half the
// heading plus it, seen from the rocket. A normal flight holds gift boxes (one VIP box in the
// first row every vipSpawnRatio launches), the high-score mode fuel and jump pickups, the race
// mode none. The next row comes when the rocket climbs past slot 1, or 0.6 s of real time after
// a collection. A collected hyper jump also plays the screen effect (exposure flash, motion
// blur, lens distortion, colour fringes, the booster's pitch). A component of the level scene
// (Managers.collectableSpawner); it subscribes while enabled.
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/tween/TweenHandle.h"
#include "world/CollectableType.h"
#include "world/CollectablesData.h"

namespace Quillmark {

class CollectableBase;
class CollectableNewIndicator;
class PlanetsData;
class RocketController;

class CollectableSpawner : public engine::Component {
 public:
  static constexpr int kPoolSize = CollectablesData::kPoolSize;
  static constexpr float kHighScorePhaseHeight = 100.0f;
  static constexpr int kHighScorePhaseCount = 50;
  static constexpr float kNormalRowsShare = 0.8f;  // of the target's height holds the rows
  static constexpr float kJitterShare = 0.3f;      // of the gap, either way
  static constexpr float kNextRowDelay = 0.6f;     // real seconds after a collection
  static constexpr glm::vec3 kFirstFlightBox{0.0f, 30.0f, 0.0f};
  static constexpr int kFirstFlightSlot = 1;

  // Triangle helpers, degrees. With aciB 90, EdgeBCLenght is kenarAB x tan(aciA).
  static float EdgeBCLenght(float aciA, float aciB, float kenarAB);
  static float EdgeCALenght(float aciA, float aciB, float kenarAB);
  static float CalculcateLastAngle(float aciA, float aciB);
  // Into [-180, 180]; the remainder keeps the dividend's sign, as fmod does.
  static float NormalizeAngle(float angle);
  // Whether the first row of a flight offers a VIP box: L launches so far, T the launch count
  // when one was last collected.
  static bool OffersVip(int liftOff, int takenAt, int ratio);

  // Editor values (collectables.json).
  float angleOffsetFromRocket = 20.0f;
  int collectableCount = 5;
  int vipSpawnRatio = 3;
  float toleranceAngle = 6.0f;
  float collectableImpactMulti = 0.3f;
  void Apply(const CollectablesData& data);

  // Set by the scene builder.
  std::array<engine::Ref<CollectableBase>, kPoolSize> collectables;
  std::array<engine::Ref<CollectableNewIndicator>, kPoolSize> collectableNewIndicators;
  std::shared_ptr<const PlanetsData> planetsData;

  // State of the flight.
  int _planetPhaseCount = 0;
  float _planetHeight = 0.0f;
  float phaseHeight = 0.0f;
  float angleA = 0.0f;
  int currentPhase = 0;
  engine::Ref<RocketController> rocketController;
  std::array<glm::vec3, kPoolSize> collectablePositions{};
  glm::vec3 leftPosition{0.0f}, midPosition{0.0f}, rightPosition{0.0f};
  float spawnAreaLength = 0.0f;
  float offset = 0.0f;
  float offsetFromRocket = 0.0f;
  bool isFuelEmpty = false;
  bool effectActive = false;
  bool isCollectected = false;
  bool isHighScoreMode = false;
  bool isPvpMode = false;
  // Rows laid out over the scene's life, for scripts and benchmarks.
  int rowsLaidOut() const { return rowsLaidOut_; }
  // Collections over the scene's life, and the slot of the last one (-1 before any).
  int collections() const { return collections_; }
  int lastCollectedIndex() const { return lastCollected_; }

  void CalculatePositionAndInitCollectables();
  void NormalModePhaseHeight();
  void HighscoreModePhaseHeight();
  void Effect(bool isEnable);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool pvp);
  void OnFuelEmptyHandler(RocketController* rc);
  void OnCollectableCollectedHandler(int index);
  // Another model replaces the player's rocket: the arrows ride on its fuel tank and would be
  // destroyed with it, leaving every later row without arrows. They step off first; the new
  // rocket's first row puts them on it.
  void OnRocketEquippedHandler(bool equippedInShop);

 private:
  void InitSlot(int i, CollectableType type, int phase, glm::vec3 at, float impact);
  void EffectPart(engine::PostEffect engine::PostProcessVolume::*effect, float to, int bit);
  void ReturnEffectPart(engine::PostEffect engine::PostProcessVolume::*effect, int bit);

  int effectReturned_ = 0;  // effect parts already sent back toward 0 (bits)
  int effectDone_ = 0;      // effect parts back at 0 (bits)

  // The rows' draws (jitter, pickups, the VIP slot), seeded from the world's seed without
  // drawing from the world's generator: rows laid out at each spawn leave the desk's draws as
  // they were.
  engine::Random random_;
  int rowsLaidOut_ = 0;
  int collections_ = 0;
  int lastCollected_ = -1;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
