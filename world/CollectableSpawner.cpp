/*
 * Decides when and where rows of boxes stand, and plays the hyper jump's screen effect.
 * OnHighScoreModeHandler fetches the rocket, sets the row count and spacing, and lays out the
 * first row. CalculatePositionAndInitCollectables reuses the same slots and arrows for later rows,
 * called from FixedUpdate as the rocket climbs or from a timer after a collection, with
 * currentPhase counting the rows used. The effect runs beside this on tweens, and the bits in
 * effectReturned_ and effectDone_ track its parts.
 */
#include "world/CollectableSpawner.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "core/audio/AudioManager.h"
#include "engine/Mathf.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"
#include "flight/CameraController.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "world/CollectableBase.h"
#include "world/CollectableNewIndicator.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace Quillmark {

using Core::EventManager;

using Core::SaveManager;

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

double SinDeg(double degrees) { return std::sin(degrees * kDegToRad); }

// The exposure flash of a hyper jump: up at once, back down after a moment.
constexpr float kFlashExposure = 3.0f;
constexpr float kSettledExposure = -0.25f;
constexpr float kFlashDelay = 0.25f;
constexpr float kFlashSeconds = 1.0f;
// The blur, the lens and the colour fringes swell over this long, then fall back in a tenth of it.
constexpr float kEffectSeconds = 2.0f;
constexpr float kEffectReturnSeconds = kEffectSeconds / 10.0f;
constexpr float kJumpPitch = 2.0f;
// One bit for each EffectPart call in Effect; ReturnEffectPart clears effectActive once
// effectDone_ equals this, so a part added there needs its bit here.
constexpr int kAllParts = 0b111;

}  // namespace

// Law of sines: the side opposite aciA. With A = 20, B = 90 and a side of 100 it is 100 x sin 20 /
// sin 70 = 36.4. The two angles must not add up to 180, where the divisor is zero.
float CollectableSpawner::EdgeBCLenght(float aciA, float aciB, float kenarAB) {
  return static_cast<float>(kenarAB * SinDeg(aciA) / SinDeg(180.0 - aciA - aciB));
}

float CollectableSpawner::EdgeCALenght(float aciA, float aciB, float kenarAB) {
  return static_cast<float>(kenarAB * SinDeg(aciB) / SinDeg(180.0 - aciA - aciB));
}

float CollectableSpawner::CalculcateLastAngle(float aciA, float aciB) { return 180.0f - aciA - aciB; }

float CollectableSpawner::NormalizeAngle(float angle) {
  // fmod leaves a value strictly between -360 and 360, so one correction is enough: 350 becomes
  // -10, -190 becomes 170, and 540 becomes 180 and stays.
  float a = std::fmod(angle, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

// With a ratio of 3 and the last box taken at launch 4, launches 7 and 10 offer one. A difference
// of 0 is ruled out separately, since 0 % ratio is 0 too and would offer a box again at the same
// count.
bool CollectableSpawner::OffersVip(int liftOff, int takenAt, int ratio) {
  const int since = liftOff - takenAt;
  // The data check keeps the ratio above 0; a ratio of 0 offers nothing rather than dividing.
  return ratio != 0 && since != 0 && since % ratio == 0;
}

void CollectableSpawner::Apply(const CollectablesData& data) {
  angleOffsetFromRocket = data.angleOffsetFromRocket;
  collectableCount = data.collectableCount;
  vipSpawnRatio = data.vipSpawnRatio;
  toleranceAngle = data.toleranceAngle;
  collectableImpactMulti = data.collectableImpactMulti;
}

void CollectableSpawner::Awake() { random_.Seed(world().random.seed() ^ 0x9E3779B97F4A7C15ull); }

void CollectableSpawner::OnEnable() {
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &CollectableSpawner::OnHighScoreModeHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &CollectableSpawner::OnPvpModeHandler});
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &CollectableSpawner::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnCollectableCollected, {this, &CollectableSpawner::OnCollectableCollectedHandler});
  subscriptions_.Add(EventManager::OnRocketEquipped, {this, &CollectableSpawner::OnRocketEquippedHandler});
}

void CollectableSpawner::OnRocketEquippedHandler(bool) {
  for (auto& arrow : collectableNewIndicators)
    if (CollectableNewIndicator* a = arrow.Get()) a->Detach();
}

void CollectableSpawner::OnDisable() { subscriptions_.Clear(); }

void CollectableSpawner::OnPvpModeHandler(bool pvp) { isPvpMode = pvp; }

void CollectableSpawner::OnFuelEmptyHandler(RocketController* rc) {
  if (rc && rc == rocketController.Get()) isFuelEmpty = true;
}

void CollectableSpawner::OnHighScoreModeHandler(bool active) {
  if (auto* managers = InstanceManager::Managers::instance())
    if (RocketManager* rockets = managers->rocketManager.Get()) rocketController = rockets->userRc;
  isHighScoreMode = active;
  if (active) {
    HighscoreModePhaseHeight();
  } else {
    if (isPvpMode) return;  // the race keeps whatever rows stand
    NormalModePhaseHeight();
  }
  // Both branches have put currentPhase back to 0, so this lays out row 1 from the rocket found
  // above.
  CalculatePositionAndInitCollectables();
}

void CollectableSpawner::HighscoreModePhaseHeight() {
  phaseHeight = kHighScorePhaseHeight;
  currentPhase = 0;
  _planetPhaseCount = kHighScorePhaseCount;
}

void CollectableSpawner::NormalModePhaseHeight() {
  const PlanetsData* planets = planetsData.get();
  const bool known = planets && planets->Length() > 0;
  // The row count belongs to the current planet but the height to the target. A height of 1000
  // with 8 rows gives 1000 x 0.8 / 8 = 100 units between rows.
  _planetPhaseCount = known ? planets->At(PlanetManager::GetCurrentPlanetIndex()).planetParameters.collectablePhaseCount : 0;
  _planetHeight = known ? planets->At(PlanetManager::GetTargetPlanetIndex()).planetParameters.height : 0.0f;
  currentPhase = 0;
  // No rows (a count of 0 or none known) leaves the height at 0 instead of dividing by zero;
  // the first step of every layout stops such a flight anyway.
  phaseHeight = _planetPhaseCount > 0
                    ? static_cast<float>(static_cast<double>(_planetHeight) * kNormalRowsShare / _planetPhaseCount)
                    : 0.0f;
}

void CollectableSpawner::InitSlot(int i, CollectableType type, int phase, glm::vec3 at, float impact) {
  if (CollectableBase* slot = collectables[i].Get()) slot->Init(i, type, phase, at, impact);
}

// With the rows spent or no rocket nothing changes: currentPhase moves only after both tests, so a
// missing rocket costs no row. Fuel and flight are not tested here; FixedUpdate does that for its
// own calls.
void CollectableSpawner::CalculatePositionAndInitCollectables() {
  // 1. The flight's rows are used up.
  if (currentPhase >= _planetPhaseCount) return;
  RocketController* rc = rocketController.Get();
  if (!rc) return;
  // 2.
  currentPhase += 1;
  ++rowsLaidOut_;
  const glm::vec3 rocket = rc->transform().position();
  // Despite the name this is the world height of the row, not a distance from the rocket.
  offsetFromRocket = rocket.y + phaseHeight;
  // 3. Half-way in angle between straight up and the heading.
  angleA = NormalizeAngle(rc->transform().eulerAngles().z) / 2.0f;
  // 4.
  const float c = EdgeBCLenght(angleA, 90.0f, phaseHeight);
  // A heading of 30 gives angleA 15. At phaseHeight 100 the middle then lies 26.8 to the side of
  // the rocket and the edges at -8.7 (tan -5) and 70.0 (tan 35), so the middle is not the mean of
  // the edges.
  const float l = EdgeBCLenght(angleA - angleOffsetFromRocket, 90.0f, phaseHeight);
  const float r = EdgeBCLenght(angleA + angleOffsetFromRocket, 90.0f, phaseHeight);
  // 5.
  leftPosition = glm::vec3(rocket.x + l, offsetFromRocket, 0.0f);
  midPosition = glm::vec3(rocket.x + c, offsetFromRocket, 0.0f);
  rightPosition = glm::vec3(rocket.x + r, offsetFromRocket, 0.0f);
  spawnAreaLength = std::abs(rightPosition.x - leftPosition.x);
  // The upper bound keeps i inside the pool's arrays. The lower one has to be at least 2, because
  // the gap divides by count - 1.
  const int count = std::clamp(collectableCount, CollectablesData::kMinCount, kPoolSize);
  offset = spawnAreaLength / static_cast<float>(count - 1);
  // 6.
  engine::Random& random = random_;
  for (int i = 0; i < count; ++i) {
    // With a gap of 18.2 the shift is at most 5.46 either way, so neighbours stay at least 7.28
    // apart and keep their order.
    const float jitter = random.Range(-kJitterShare * offset, kJitterShare * offset);
    collectablePositions[i] = glm::vec3(leftPosition.x + offset * static_cast<float>(i) + jitter, offsetFromRocket, 0.0f);
    if (isHighScoreMode) {
      static constexpr CollectableType kPickups[] = {CollectableType::ExtraFuel, CollectableType::HyperJump};
      InitSlot(i, kPickups[random.Range(0, 2)], currentPhase, collectablePositions[i], collectableImpactMulti);
    } else if (!isPvpMode) {
      InitSlot(i, CollectableType::LootBox, currentPhase, collectablePositions[i], 0.0f);
    }
    // Comes after the slot's Init, because the arrow picks its icon by the box's type.
    if (!isPvpMode)
      if (CollectableNewIndicator* arrow = collectableNewIndicators[i].Get())
        arrow->Init(toleranceAngle, collectables[i].Get(), rc);
  }
  // 7. A VIP box in the first row every vipSpawnRatio launches.
  if (currentPhase == 1 && !isHighScoreMode) {
    const int liftOff = SaveManager::GetInt(SaveManager::LiftOff, 0);
    const int takenAt = SaveManager::GetInt(SaveManager::vip_box_take_lift_off_value, 0);
    if (OffersVip(liftOff, takenAt, vipSpawnRatio)) {
      SaveManager::SetBool(SaveManager::vip_box_spawed, true);
      // In a normal flight slot k is already a gift box from the loop above. It is set up again as
      // a VIP box where it stands, and its arrow is set up again too so that the icon follows the
      // type.
      const int k = random.Range(0, count);
      if (CollectableBase* slot = collectables[k].Get())
        slot->Init(k, CollectableType::VipLootBox, 0, slot->transform().position(), 0.0f);
      if (CollectableNewIndicator* arrow = collectableNewIndicators[k].Get())
        arrow->Init(toleranceAngle, collectables[k].Get(), rc);
    }
  }
  // 8. The very first flight meets a box at once.
  if (SaveManager::GetInt(SaveManager::LiftOff, 0) == 0)
    if (CollectableBase* slot = collectables[kFirstFlightSlot].Get()) slot->transform().SetPosition(kFirstFlightBox);
  // 9.
  for (int i = count; i < kPoolSize; ++i) {
    if (CollectableBase* slot = collectables[i].Get()) slot->gameObject()->SetActive(false);
    if (CollectableNewIndicator* arrow = collectableNewIndicators[i].Get()) arrow->gameObject()->SetActive(false);
  }
  // 10.
  isCollectected = false;
}

void CollectableSpawner::FixedUpdate() {
  const RocketController* rc = rocketController.Get();
  if (isFuelEmpty || !rc || !rc->isRocketFlying) return;
  const CollectableBase* marker = collectables[kFirstFlightSlot].Get();
  // After a collection the next row is already on its timer; going on here could spend a second
  // row before the timer fires.
  if (!marker || isCollectected) return;
  // Slot 1 stands for the whole row. Once the last row is passed this can stay true step after
  // step, and the call then returns at its first test.
  if (rc->transform().position().y > marker->transform().position().y) CalculatePositionAndInitCollectables();
}

void CollectableSpawner::OnCollectableCollectedHandler(int index) {
  isCollectected = true;
  ++collections_;
  lastCollected_ = index;
  if (index >= 0 && index < kPoolSize)
    if (const CollectableBase* slot = collectables[index].Get(); slot && slot->collectableType() == CollectableType::HyperJump)
      Effect(true);
  // Each collection lays out its own row, on real time so a paused game still gets it.
  engine::Ref<CollectableSpawner> self(this);
  engine::After(
      world(), kNextRowDelay,
      [self] {
        if (CollectableSpawner* spawner = self.Get()) spawner->CalculatePositionAndInitCollectables();
      },
      true, engine::Ref<engine::Object>(this));
}

void CollectableSpawner::Effect(bool isEnable) {
  // effectActive normally stays set until the three parts are back at 0, about 2.2 s, so a second
  // jump in that time does not restart the effect.
  if (!isEnable || effectActive) return;
  auto* managers = InstanceManager::Managers::instance();
  engine::PostProcessVolume* volume = managers ? managers->postprocess.Get() : nullptr;
  if (!volume) return;  // without the volume's overrides there is nothing to play
  effectActive = true;
  // Cleared before any part starts: a bit left from the last effect would make ReturnEffectPart
  // skip that part's way back.
  effectReturned_ = 0;
  effectDone_ = 0;
  if (CameraController* rig = managers->cameraController.Get()) rig->LiftOffShake();
  engine::TweenSystem& tweens = engine::Tweens(world());
  engine::Ref<engine::PostProcessVolume> vol(volume);
  engine::Ref<CollectableSpawner> self(this);
  // The flash.
  volume->exposure.enabled = true;
  volume->exposure.intensity = kFlashExposure;
  // Serves completion and kill alike, so a flash cut short still ends at the settled exposure. The
  // normal course is 3 for 0.25 s, then down to -0.25 over 1 s.
  auto settle = [vol] {
    if (engine::PostProcessVolume* v = vol.Get()) v->exposure.intensity = kSettledExposure;
  };
  tweens
      .To<float>([vol] { return vol ? vol->exposure.intensity : 0.0f; },
                 [vol](float x) {
                   if (engine::PostProcessVolume* v = vol.Get()) v->exposure.intensity = x;
                 },
                 kSettledExposure, kFlashSeconds)
      .SetDelay(kFlashDelay)
      .SetTarget(volume)
      .OnComplete(settle)
      .OnKill(settle);
  // The blur, the lens and the fringes.
  EffectPart(&engine::PostProcessVolume::motionBlur, 0.05f, 0b001);
  EffectPart(&engine::PostProcessVolume::lensDistortion, -0.3f, 0b010);
  EffectPart(&engine::PostProcessVolume::chromaticAberration, 0.5f, 0b100);
  // The booster's pitch.
  if (AudioManager* audio = AudioManager::Instance())
    if (engine::AudioSource* booster = audio->boosterSource.Get()) {
      booster->pitch = kJumpPitch;
      engine::Ref<engine::AudioSource> src(booster);
      // Sets a fixed value, so running on completion and again on kill needs no bit to guard it,
      // and a killed tween does not leave the pitch raised.
      auto level = [src] {
        if (engine::AudioSource* s = src.Get()) s->pitch = 1.0f;
      };
      tweens
          .To<float>([src] { return src ? src->pitch : 1.0f; },
                     [src](float x) {
                       if (engine::AudioSource* s = src.Get()) s->pitch = x;
                     },
                     1.0f, kEffectSeconds)
          .SetEase(engine::Ease::OutExpo)
          .SetTarget(booster)
          .OnComplete(level)
          .OnKill(level);
    }
}

void CollectableSpawner::EffectPart(engine::PostEffect engine::PostProcessVolume::*effect, float to, int bit) {
  // Used without a null test: Effect has to find the managers and the volume before it calls this.
  engine::PostProcessVolume* volume = InstanceManager::Managers::instance()->postprocess.Get();
  (volume->*effect).enabled = true;
  (volume->*effect).intensity = 0.0f;
  engine::Ref<engine::PostProcessVolume> vol(volume);
  engine::Ref<CollectableSpawner> self(this);
  // Starts the way down when the way up completes or is killed, from whatever intensity it has
  // reached by then.
  auto back = [self, effect, bit] {
    if (CollectableSpawner* s = self.Get()) s->ReturnEffectPart(effect, bit);
  };
  engine::Tweens(world())
      .To<float>([vol, effect] { return vol ? ((*vol.Get()).*effect).intensity : 0.0f; },
                 [vol, effect](float x) {
                   if (engine::PostProcessVolume* v = vol.Get()) (v->*effect).intensity = x;
                 },
                 to, kEffectSeconds)
      .SetEase(engine::Ease::OutExpo)
      .SetTarget(volume)
      .OnComplete(back)
      .OnKill(back);
}

void CollectableSpawner::ReturnEffectPart(engine::PostEffect engine::PostProcessVolume::*effect, int bit) {
  // The kill callback also follows a completion: each part goes back once per effect.
  if (effectReturned_ & bit) return;
  effectReturned_ |= bit;
  auto* managers = InstanceManager::Managers::instance();
  engine::PostProcessVolume* volume = managers ? managers->postprocess.Get() : nullptr;
  if (!volume) {
    // With no volume there is no tween to call done, so the effect is released at once.
    effectActive = false;
    return;
  }
  engine::Ref<engine::PostProcessVolume> vol(volume);
  engine::Ref<CollectableSpawner> self(this);
  // Parts finishing in the order started take effectDone_ through 0b001, 0b011 and 0b111, and the
  // last one frees effectActive for the next jump. The override stays enabled at intensity 0.
  auto done = [self, vol, effect, bit] {
    if (engine::PostProcessVolume* v = vol.Get()) (v->*effect).intensity = 0.0f;
    if (CollectableSpawner* s = self.Get()) {
      s->effectDone_ |= bit;
      if (s->effectDone_ == kAllParts) s->effectActive = false;
    }
  };
  engine::Tweens(world())
      .To<float>([vol, effect] { return vol ? ((*vol.Get()).*effect).intensity : 0.0f; },
                 [vol, effect](float x) {
                   if (engine::PostProcessVolume* v = vol.Get()) (v->*effect).intensity = x;
                 },
                 0.0f, kEffectReturnSeconds)
      .SetEase(engine::Ease::InExpo)
      .SetTarget(volume)
      .OnComplete(done);
}

}  // namespace Quillmark
