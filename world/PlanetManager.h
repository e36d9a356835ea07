#pragma once
// The player's place in the planet chain and the planets of this level: the stored current planet
// (the one the pad stands on) and target planet (the one the next flight aims at). On its first
// frame it makes the hidden idle planet, the current planet and the target planet (placed at its
// height with a random sideways offset), records the skills the current planet has unlocked and
// sets the sky, which then turns slowly. When a landing starts it fades the sky over to the
// target's; when the landing completes it advances both indices. A component of the level scene
// (Managers.planetManager), made by the planets section; it lives with the scene, and the next
// level's scene spawns from the new indices.
#include <functional>
#include <memory>
#include <string>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Sky;
}

namespace Quillmark {

class Planet;
class PlanetsData;
class RocketController;
class SkillDataSO;
struct PlanetData;

class PlanetManager : public engine::Component {
 public:
  // Makes the planet object of a record under `parent` and returns its Planet (not yet Init-ed).
  // Set by the scene builder; captures only shared data.
  using PlanetBuilder = std::function<Planet*(engine::World&, const PlanetData&, engine::Transform* parent)>;
  // A record's template: its builder bound to the record.
  using PlanetTemplate = std::function<Planet*(engine::World&, engine::Transform* parent)>;

  static constexpr float kSidewaysOffset = 12.0f;     // picked twice, so the target ends -24, 0 or +24
  static constexpr float kSkyTurnSeconds = 600.0f;    // 0 -> 360 and back again
  static constexpr float kSkyDimSeconds = 2.0f;       // the landing's fade to dark
  static constexpr float kSkyBrightenSeconds = 1.0f;  // and back, under the new sky

  std::string rotationHash = "_RotationY";
  std::shared_ptr<const PlanetsData> planetsData;
  std::shared_ptr<const SkillDataSO> skillDataSo;
  PlanetBuilder planetBuilder;
  PlanetTemplate currentPlanetTemplate;
  PlanetTemplate targetPlanetTemplate;
  engine::Ref<engine::GameObject> currentPlanetParent;
  engine::Ref<engine::GameObject> targetPlanetParent;
  engine::Ref<engine::GameObject> poolParent;
  // The two working skies (the planets' looks are copied into them) and the scene's own sky,
  // which the planets' skies replace. The one enabled is the one drawn.
  engine::Ref<engine::Sky> currentPlanetSkybox;
  engine::Ref<engine::Sky> targetPlanetSkybox;
  engine::Ref<engine::Sky> defaultSky;
  engine::Ref<Planet> idlePlanet;
  engine::Ref<Planet> CurrentPlanet;
  engine::Ref<Planet> TargetPlanet;
  engine::TweenHandle _skyRotationTween;
  engine::TweenHandle _skyFadeTween;
  int highScoreModeIndex = 9;
  bool isHighScoreMode = false;
  bool isPvpMode = false;

  static int GetCurrentPlanetIndex();  // "currentPlanet", default 0
  static int GetTargetPlanetIndex();   // "targetPlanet", default 1

  // Picks the templates of the current and target records.
  void Init();
  void UnlockSkill();
  void InitialRenderSettings();
  // Copies a sky's look (tint, exposure, rotation, the six faces) into another.
  static void CloneSkyboxData(engine::Sky& sky, const engine::Sky& target);
  void SetCurrentPlanetSkybox(const engine::Sky& sky);
  void SetTargetPlanetSkybox(const engine::Sky& sky);
  // Turns the scene's sky on `key` from `from` to `to` over kSkyTurnSeconds, then back, for ever.
  void SkyboxRotation(float from, float to, const std::string& key);
  // The sky being drawn (the scene's own until the planets' skies take over).
  engine::Sky* SceneSky() const;
  void SetSceneSky(engine::Sky* sky);

  void SetCurrentPlanet();
  void SetTargetPlanet();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnRocketLandedPlanetHandler(RocketController* rocket, int planetIndex);
  void OnRocketStartLandingHandler(Planet* planet, RocketController* rocket);
  void OnLiftOffHandler(RocketController* rocket);
  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool active);

 private:
  void PlaceTargetParent();
  void ShowParents();
  void SetSceneTint(float v);

  engine::Ref<engine::Sky> sceneSky_;
  float skyRotation_ = 0.0f;
  float skyFade_ = 1.0f;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
