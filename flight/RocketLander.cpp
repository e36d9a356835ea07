/*
 * Brings a rocket down on a planet and records the arrival. A landing event for its own rocket
 * starts a routine that circles the rocket to the planet's top, lowers it onto the surface and
 * touches down; touchdown unlocks skills and, after a delay, LandedStep moves the progress on and
 * rescales the best height. Fuel-out or a ground hit cancels whichever part is pending and
 * disables the lander. The order matters: skills go by the target planet before the landed event
 * advances the chain, the high score by the current planet after it.
 */
#include "flight/RocketLander.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "core/audio/AudioManager.h"
#include "desk/RocketsData.h"
#include "economy/UserLevel.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Looks.h"
#include "engine/tween/TweenSystem.h"
#include "flight/CameraController.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "flight/SkillDataSO.h"
#include "services/QuillAnalytics.h"
#include "world/Planet.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace Quillmark {

using Core::EventManager;
using Core::SaveManager;

namespace {

PlanetManager* ScenePlanets() {
  auto* managers = InstanceManager::Managers::instance();
  return managers ? managers->planetManager.Get() : nullptr;
}

// To the nearest integer, a value exactly halfway going to the even neighbour.
int RoundHalfEven(float v) {
  // Flooring keeps rest between 0 and 1 for negative values too. 2.5 goes to 2, 3.5 to 4 and -2.5
  // to -2.
  const float below = std::floor(v);
  const float rest = v - below;
  const auto n = static_cast<long long>(below);
  if (rest > 0.5f) return static_cast<int>(n + 1);
  if (rest < 0.5f) return static_cast<int>(n);
  return static_cast<int>(n % 2 == 0 ? n : n + 1);
}

}  // namespace

void RocketLander::Awake() {
  _renderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
  // The descent ends in this pose, so it has to be taken before the flight turns the rocket.
  _defRot = transform().rotation();
}

void RocketLander::OnEnable() {
  subscriptions_.Add(EventManager::OnRocketStartLanding, {this, &RocketLander::OnRocketStartLandingHandler});
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &RocketLander::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnHitGround, {this, &RocketLander::OnHitGroundHandler});
  subscriptions_.Add(EventManager::OnHeatMax, {this, &RocketLander::OnHeatMaxHandler});
}

void RocketLander::OnDisable() { subscriptions_.Clear(); }

void RocketLander::OnRocketStartLandingHandler(Planet* planet, RocketController* rocket) {
  // Only the rocket this lander sits on lands.
  if (!planet || !rocket || rocket->gameObject() != gameObject()) return;
  _targetPlanet = planet;
  _rc = rocket;
  StopRoutine(_landingRoutine);
  _landingRoutine = StartRoutine(PlanetLanding());
  if (AudioManager* audio = AudioManager::Instance())
    if (engine::AudioSource* alarm = audio->highTempSource.Get()) alarm->Pause();
}

// Covers both waits, the routine before touchdown and the delayed LandedStep after it, so a
// landing that was stopped can't still be counted as an arrival.
void RocketLander::StopLanding() {
  StopRoutine(_landingRoutine);
  _landedCall.Kill();
  SetEnabled(false);
}

void RocketLander::OnFuelEmptyHandler(RocketController*) { StopLanding(); }
void RocketLander::OnHitGroundHandler(RocketController*) { StopLanding(); }
void RocketLander::OnHeatMaxHandler(RocketController*) {}

engine::Routine RocketLander::PlanetLanding() {
  RocketController* rc = _rc.Get();
  Planet* planet = _targetPlanet.Get();
  if (!rc || !planet) co_return;
  engine::Transform& rocket = rc->transform();
  planetPos = planet->transform().position();
  const float rocketHeight = _renderer ? _renderer->bounds().size().y : 0.0f;
  lendingStartPos = planetPos + glm::vec3(0.0f, 1.0f, 0.0f) * (kStartHeights * rocketHeight);

  // Round the planet to its top, slowing as the angle left shrinks.
  phase = Phase::Orbiting;
  // The height test keeps a rocket straight below the planet from passing as being at its top,
  // where x alone would match. Each frame turns a share dt of the angle left, 2 % at 0.02 s, so
  // the turn alone wouldn't quite arrive and kTopTolerance ends it.
  while (rocket.position().y < planetPos.y || std::abs(rocket.position().x - lendingStartPos.x) >= kTopTolerance) {
    const float a = engine::Mathf::Angle(lendingStartPos - planetPos, rocket.position() - planetPos);
    const float s = rocket.position().x > planetPos.x ? 1.0f : -1.0f;
    rocket.RotateAround(planetPos, glm::vec3(0.0f, 0.0f, 1.0f), a * s * world().time.deltaTime);
    co_await engine::NextFrame{};
    // Either object may have gone during the wait, and rocket and planet would then point at
    // nothing.
    if (!_rc || !_targetPlanet) co_return;
  }

  // Down onto the surface in exactly kDescentSeconds, turning upright.
  phase = Phase::Descending;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->clips.landing, 1.0f);
  alpha = 0.0f;
  const glm::vec3 startPos = rocket.position();
  const glm::quat startRot = rocket.rotation();
  landingPoint =
      planetPos + glm::vec3(0.0f, 1.0f, 0.0f) * (0.5f * planet->GetRenderBoundsSize().y + PLANET_LAND_OFFSET);
  while (alpha < kDescentSeconds) {
    // The cap makes t end at exactly 1, so the rocket stops on landingPoint however long the last
    // frame was.
    alpha = std::min(alpha + world().time.deltaTime, kDescentSeconds);
    // Frame times summed in floating point reach the end on the frame they should.
    if (kDescentSeconds - alpha < static_cast<float>(engine::kTimeTolerance)) alpha = kDescentSeconds;
    const float t = alpha / kDescentSeconds;
    rocket.SetPosition(glm::mix(startPos, landingPoint, engine::Mathf::Clamp01(t)));
    rocket.SetRotation(glm::slerp(startRot, _defRot, t));
    // Leaves before the wait, so touchdown falls in the frame that reaches the ground.
    if (alpha >= kDescentSeconds) break;
    co_await engine::NextFrame{};
    if (!_rc || !_targetPlanet) co_return;
  }
  TouchDown();
}

void RocketLander::TouchDown() {
  _landingRoutine = {};
  phase = Phase::TouchedDown;
  EventManager::OnLiftOffParticle.Raise();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->clips.landingImpact, 0.5f);
  if (auto* managers = InstanceManager::Managers::instance())
    if (CameraController* rig = managers->cameraController.Get()) rig->LandShake();
  if (PlanetManager* planets = ScenePlanets(); planets && planets->skillDataSo)
    UnlockSkills(*planets->skillDataSo, PlanetManager::GetTargetPlanetIndex());
  // Dropped with the lander if the scene goes first.
  _landedCall = engine::After(
      world(), kLandedDelaySeconds, [this] { LandedStep(); }, false, this);
}

// Skills are numbered from 1, by their place in the list. With unlock levels 2, 5 and 9, t = 5
// unlocks and selects skill 2, t = 7 changes nothing, and t = 12 sets the unlocked index to 3 but
// leaves the selection. The is_new flag is written only if its key is missing, so landing here
// again doesn't mark a skill new twice. An empty list skips the loop, and with it list.back().
void RocketLander::UnlockSkills(const SkillDataSO& skills, int t) {
  const auto& list = skills.skillList;
  const int count = static_cast<int>(list.size());
  for (int n = 1; n <= count; ++n) {
    const SkillData& entry = list[static_cast<size_t>(n - 1)];
    if (t == entry.skillUnlockLevel) {
      SaveManager::SetInt(SaveManager::unlockedSkillIndex, n);
      SaveManager::SetInt(SaveManager::selectedSkillIndex, n);
      const Core::SaveKey isNew = SaveManager::unlockedSkillIndex + "_" + std::to_string(n) + "_is_new";
      if (!SaveManager::HasKey(isNew)) SaveManager::SetBool(isNew, true);
      EventManager::OnNewSkillUnlocked.Raise(n);
    } else if (list.back().skillUnlockLevel < t) {
      SaveManager::SetInt(SaveManager::unlockedSkillIndex, count);
    }
  }
}

void RocketLander::LandedStep() {
  phase = Phase::Landed;
  PlanetManager* planets = ScenePlanets();
  const PlanetsData* chain = planets ? planets->planetsData.get() : nullptr;
  const int landedOn = chain ? chain->At(PlanetManager::GetTargetPlanetIndex()).planetParameters.planetIndex
                             : PlanetManager::GetTargetPlanetIndex();
  // Its handlers advance the chain before the steps below read it.
  EventManager::OnRocketLandedPlanet.Raise(_rc.Get(), landedOn);
  Economy::UserLevel::SetLevel(Economy::UserLevel::GetLevel() + 1);
  const int v = PlanetManager::GetCurrentPlanetIndex();
  Services::QuillAnalytics::SendEvent("user_arrived_to_planet_" + std::to_string(v));
  auto* managers = InstanceManager::Managers::instance();
  const RocketsData* rockets =
      managers && managers->rocketManager ? managers->rocketManager->rocketsData.get() : nullptr;
  if (chain && rockets) {
    const int best = SaveManager::GetInt(SaveManager::HighScore, 0);
    SaveManager::SetInt(SaveManager::HighScore, RescaleHighScore(best, v, *chain, *rockets));
  }
}

// Scales the best height by how the rocket's (slots + 1) * top component level and the planet's
// height change from planet v - 1 to v. With 3 slots then 7, top level 4 on both and heights 200
// then 300, the factor is 16 / 32 * 1.5 = 0.75, and a best of 90 gives 67.5, rounded to 68. Planet
// 0 has no predecessor and missing rocket data gives no ratio, so both keep the score.
int RocketLander::RescaleHighScore(int highScore, int v, const PlanetsData& planets, const RocketsData& rockets) {
  if (v == 0) return highScore;
  const PlanetData& p = planets.At(v - 1);
  const PlanetData& c = planets.At(v);
  const RocketsData::RocketData* rp = rockets.At(p.planetParameters.rocketIndex);
  const RocketsData::RocketData* rcData = rockets.At(c.planetParameters.rocketIndex);
  if (!rp || !rcData) return highScore;
  // Single precision throughout, as the best height is kept.
  const float factor = static_cast<float>((rp->slotCount + 1) * p.componentMaxLevel) /
                       static_cast<float>((rcData->slotCount + 1) * c.componentMaxLevel) *
                       (c.planetParameters.height / p.planetParameters.height);
  return RoundHalfEven(factor * static_cast<float>(highScore));
}

}  // namespace Quillmark
