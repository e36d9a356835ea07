/*
 * Builds the level's planets from two saved indices and runs the sky behind them. Awake binds the
 * templates to those indices, so it has to come before Start, which makes the planets, announces
 * them and sets up the skill unlock and the sky. From then on events drive it: the start of a
 * landing fades from the current planet's sky to the target's, the landing itself advances the
 * saved indices, and the high-score and PvP modes hide the planets. The sky tweens look up the
 * scene's sky at every step, so a swap redirects them at once.
 */
#include "world/PlanetManager.h"

#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "engine/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Looks.h"
#include "engine/tween/TweenSystem.h"
#include "flight/SkillDataSO.h"
#include "world/Planet.h"
#include "world/PlanetsData.h"

namespace Quillmark {

using Core::EventManager;
using Core::SaveManager;

// Both getters read the save on each call, so their answers change as soon as a landing is
// recorded, while the planets already in the scene stay as they are. With nothing saved the flight
// goes from record 0 to record 1.
int PlanetManager::GetCurrentPlanetIndex() { return SaveManager::GetInt(SaveManager::currentPlanet, 0); }
int PlanetManager::GetTargetPlanetIndex() { return SaveManager::GetInt(SaveManager::targetPlanet, 1); }

void PlanetManager::Awake() { Init(); }

void PlanetManager::Init() {
  if (!planetsData || planetsData->data.empty() || !planetBuilder) return;
  // The index is captured by value and so fixed at binding; a change in the saved index reaches
  // the templates only when Init runs again. If Init returns early on the first call, the
  // templates stay empty, which Start checks for.
  auto bind = [this](int index) -> PlanetTemplate {
    // The builder and the chain are shared and read-only; the record is looked up when the
    // template runs, through the clamping accessor.
    return [builder = planetBuilder, data = planetsData, index](engine::World& w, engine::Transform* parent) {
      return builder(w, data->At(index), parent);
    };
  };
  currentPlanetTemplate = bind(GetCurrentPlanetIndex());
  targetPlanetTemplate = bind(GetTargetPlanetIndex());
}

void PlanetManager::OnEnable() {
  subscriptions_.Add(EventManager::OnRocketLandedPlanet, {this, &PlanetManager::OnRocketLandedPlanetHandler});
  subscriptions_.Add(EventManager::OnRocketStartLanding, {this, &PlanetManager::OnRocketStartLandingHandler});
  subscriptions_.Add(EventManager::OnLiftOff, {this, &PlanetManager::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &PlanetManager::OnHighScoreModeHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &PlanetManager::OnPvpModeHandler});
}

void PlanetManager::OnDisable() { subscriptions_.Clear(); }

void PlanetManager::Start() {
  if (!planetsData || planetsData->data.empty() || !currentPlanetTemplate) return;
  engine::World& w = world();
  const int current = GetCurrentPlanetIndex();
  const int target = GetTargetPlanetIndex();

  // The hidden copy of the current planet the planets canvas shows.
  if (Planet* idle = currentPlanetTemplate(w, poolParent ? &poolParent->transform() : nullptr)) {
    idle->gameObject()->SetActive(false);
    idlePlanet = idle;
    // Init has to come before the spawn: it sets planetIndex, which picks the rocket here and is
    // copied to the rocket's own controllers.
    idle->Init(planetsData->At(current), false);
    idle->IdleRocketSpawn(planetsData->IdleRocketIndex(idle->planetIndex));
  }

  if (Planet* p = currentPlanetTemplate(w, currentPlanetParent ? &currentPlanetParent->transform() : nullptr)) {
    CurrentPlanet = p;
    p->Init(planetsData->At(current), false);
    if (p->_triggerCollider) p->_triggerCollider->SetEnabled(false);
    // Init already switched the landing trigger off for a planet that is not the target, but it
    // never touches the detector's sphere.
    if (p->detectCollider) p->detectCollider->SetEnabled(false);
  }

  if (Planet* p = targetPlanetTemplate(w, targetPlanetParent ? &targetPlanetParent->transform() : nullptr)) {
    TargetPlanet = p;
    p->Init(planetsData->At(target), true);
    PlaceTargetParent();
  }

  SetCurrentPlanet();
  SetTargetPlanet();

  // Raised once both planets have their records and the target stands at its final place, so
  // listeners can read positions. Either argument is null if its template made no planet.
  EventManager::OnPlanetSpawned.Raise(CurrentPlanet.Get(), TargetPlanet.Get());

  UnlockSkill();
  InitialRenderSettings();
}

void PlanetManager::SetCurrentPlanet() {
  if (CurrentPlanet) CurrentPlanet->Init(planetsData->At(GetCurrentPlanetIndex()), false);
}

void PlanetManager::SetTargetPlanet() {
  if (!TargetPlanet) return;
  TargetPlanet->gameObject()->SetActive(true);
  TargetPlanet->Init(planetsData->At(GetTargetPlanetIndex()), true);
  PlaceTargetParent();
}

void PlanetManager::PlaceTargetParent() {
  if (!targetPlanetParent) return;
  static constexpr float kOffsets[2] = {-kSidewaysOffset, kSidewaysOffset};
  // The sideways step adds to the present x, while y is set outright. Starting at x = 0, the two
  // placements of the start-up end at minus two offsets, 0 or plus two offsets, always at the same
  // height.
  const float pick = kOffsets[world().random.Range(0, 2)];
  engine::Transform& t = targetPlanetParent->transform();
  const glm::vec3 at = t.position();
  // From wherever the parent is now: the start-up places it twice.
  t.SetPosition(glm::vec3(at.x + pick, planetsData->At(GetTargetPlanetIndex()).planetParameters.height, at.z));
}

void PlanetManager::UnlockSkill() {
  if (!skillDataSo) return;
  const int current = GetCurrentPlanetIndex();
  int position = 0;
  for (const SkillData& skill : skillDataSo->skillList) {
    ++position;
    // Positions count from 1 and the last matching entry wins. With unlock levels 0, 2, 5 and
    // current planet 3, it writes 1, then 2, and 2 stays. If no entry matches, the saved value is
    // left alone.
    if (skill.skillUnlockLevel <= current) SaveManager::SetInt(SaveManager::unlockedSkillIndex, position);
  }
}

// Copies the look into a sky the scene owns, so the later tinting and turning write to that copy
// and not to the look in the planets data.
void PlanetManager::CloneSkyboxData(engine::Sky& sky, const engine::Sky& target) {
  sky.SetColor("_Tint", target.tint);
  sky.SetFloat("_Exposure", target.exposure);
  sky.SetFloat("_RotationX", target.rotation.x);
  sky.SetFloat("_RotationY", target.rotation.y);
  sky.SetFloat("_RotationZ", target.rotation.z);
  // The six faces are the look's textures.
  sky.mode = target.mode;
  sky.faces = target.faces;
  sky.top = target.top;
  sky.horizon = target.horizon;
  sky.bottom = target.bottom;
}

void PlanetManager::SetCurrentPlanetSkybox(const engine::Sky& sky) {
  if (currentPlanetSkybox) CloneSkyboxData(*currentPlanetSkybox, sky);
}

void PlanetManager::SetTargetPlanetSkybox(const engine::Sky& sky) {
  if (targetPlanetSkybox) CloneSkyboxData(*targetPlanetSkybox, sky);
}

engine::Sky* PlanetManager::SceneSky() const { return sceneSky_ ? sceneSky_.Get() : defaultSky.Get(); }

void PlanetManager::SetSceneSky(engine::Sky* sky) {
  // The renderer draws the first enabled sky: only the scene's one stays on.
  for (engine::Sky* s : {defaultSky.Get(), currentPlanetSkybox.Get(), targetPlanetSkybox.Get()})
    if (s) s->SetEnabled(s == sky);
  sceneSky_ = sky;
}

void PlanetManager::InitialRenderSettings() {
  if (const engine::Sky* look = planetsData->SkyOf(planetsData->At(GetCurrentPlanetIndex())))
    SetCurrentPlanetSkybox(*look);
  if (const engine::Sky* look = planetsData->SkyOf(planetsData->At(GetTargetPlanetIndex())))
    SetTargetPlanetSkybox(*look);
  if (currentPlanetSkybox) {
    SetSceneSky(currentPlanetSkybox.Get());
    // Has to follow the cloning, which wrote the look's own tint; the landing fade starts from
    // this default.
    currentPlanetSkybox->SetColor("_Tint", planetsData->skyboxDefaultTintColor);
  }
  SkyboxRotation(0.0f, 360.0f, rotationHash);
}

void PlanetManager::SkyboxRotation(float from, float to, const std::string& key) {
  // Ends the earlier turn, so only one writes the rotation at a time. On completion the method
  // calls itself with the ends swapped: 0 to 360, then 360 to 0, and so on without end.
  _skyRotationTween.Kill();
  skyRotation_ = from;
  _skyRotationTween = engine::Tweens(world())
                          .To<float>([this] { return skyRotation_; },
                                     [this, key](float v) {
                                       skyRotation_ = v;
                                       if (engine::Sky* sky = SceneSky()) sky->SetFloat(key, v);
                                     },
                                     to, kSkyTurnSeconds)
                          .SetEase(engine::Ease::Linear)
                          .SetTarget(this)
                          .OnComplete([this, from, to, key] { SkyboxRotation(to, from, key); });
}

void PlanetManager::SetSceneTint(float v) {
  if (engine::Sky* sky = SceneSky()) sky->SetColor("_Tint", glm::vec4(v, v, v, planetsData->skyboxNextTintColor.a));
}

void PlanetManager::OnRocketStartLandingHandler(Planet*, RocketController*) {
  if (!planetsData) return;
  _skyFadeTween.Kill();
  skyFade_ = planetsData->skyboxDefaultTintColor.r;
  _skyFadeTween = engine::Tweens(world())
                      .To<float>([this] { return skyFade_; },
                                 [this](float v) {
                                   skyFade_ = v;
                                   SetSceneTint(v);
                                 },
                                 planetsData->skyboxNextTintColor.r, kSkyDimSeconds)
                      .SetTarget(this)
                      .OnComplete([this] {
                        // Done before the swap, because afterwards SceneSky() returns the target's
                        // sky and the outgoing one would keep its dimmed tint.
                        if (engine::Sky* outgoing = SceneSky())
                          outgoing->SetColor("_Tint", planetsData->skyboxDefaultTintColor);
                        if (targetPlanetSkybox) {
                          SetSceneSky(targetPlanetSkybox.Get());
                          targetPlanetSkybox->SetColor("_Tint", planetsData->skyboxNextTintColor);
                        }
                        SkyboxRotation(0.0f, 360.0f, rotationHash);
                        skyFade_ = planetsData->skyboxNextTintColor.r;
                        // Stored in the same handle as the dimming, so the Kill at the top of this
                        // handler also stops a brightening still under way.
                        _skyFadeTween = engine::Tweens(world())
                                            .To<float>([this] { return skyFade_; },
                                                       [this](float v) {
                                                         skyFade_ = v;
                                                         SetSceneTint(v);
                                                       },
                                                       planetsData->skyboxDefaultTintColor.r, kSkyBrightenSeconds)
                                            .SetTarget(this);
                      });
}

void PlanetManager::OnRocketLandedPlanetHandler(RocketController*, int) {
  // Both advance together; the accessor keeps indices past the chain's end on its last record.
  SaveManager::SetInt(SaveManager::currentPlanet, GetCurrentPlanetIndex() + 1);
  SaveManager::SetInt(SaveManager::targetPlanet, GetTargetPlanetIndex() + 1);
  SaveManager::Save();
  // Rebinds the templates to the advanced indices; the planets in the scene are not rebuilt.
  Init();
}

void PlanetManager::OnLiftOffHandler(RocketController*) {
  if (idlePlanet) idlePlanet->gameObject()->SetActive(false);
}

void PlanetManager::OnHighScoreModeHandler(bool active) {
  isHighScoreMode = active;
  ShowParents();
}

void PlanetManager::OnPvpModeHandler(bool active) {
  isPvpMode = active;
  ShowParents();
}

void PlanetManager::ShowParents() {
  // The two modes are kept as separate flags so that leaving one does not bring the planets back
  // while the other is still on.
  const bool show = !isHighScoreMode && !isPvpMode;
  if (currentPlanetParent) currentPlanetParent->SetActive(show);
  if (targetPlanetParent) targetPlanetParent->SetActive(show);
}

}  // namespace Quillmark
