#pragma once
// The level scene's service locator: components of a level reach the scene's managers through
// Managers::instance() and a field. A component of the level scene, built afresh with every
// load; the fields are wired by the level builder. Managers that subsystems not yet in the game
// will own are declared here by name only; each owner defines its class in namespace Quillmark.
#include "engine/Object.h"

namespace Quillmark {
class CollectableManager;
class CollectableSpawner;
class InputManager;
class HighlightManager;
class ScoreManager;
class RocketManager;
class DeskController;
class CameraController;
class PlanetManager;
class DistanceManager;
class VibrationManager;
class SagaMapController;
class SellButton;
class PVPManager;
class IdleRocketLiftOffController;
}  // namespace Quillmark

namespace engine {
class PostProcessVolume;
}

namespace Quillmark::InstanceManager {

class Managers : public engine::Component {
 public:
  // The level scene's locator, or null between scenes.
  static Managers* instance();

  engine::Ref<CollectableManager> collectableManager;
  engine::Ref<CollectableSpawner> collectableSpawner;
  engine::Ref<InputManager> inputManager;
  engine::Ref<HighlightManager> highlightManager;
  engine::Ref<ScoreManager> scoreManager;
  engine::Ref<RocketManager> rocketManager;
  engine::Ref<DeskController> deskController;
  engine::Ref<CameraController> cameraController;
  engine::Ref<PlanetManager> planetManager;
  engine::Ref<DistanceManager> distanceManager;
  engine::Ref<VibrationManager> vibrationManager;
  engine::Ref<SagaMapController> sagaMapController;
  engine::Ref<SellButton> sellButton;
  engine::Ref<PVPManager> pvpManager;
  bool eventLogs = false;  // kept for the scene wiring; nothing reads it
  engine::Ref<IdleRocketLiftOffController> idleRocketLiftOffController;
  engine::Ref<engine::PostProcessVolume> postprocess;  // the scene's screen effects

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Quillmark::InstanceManager
