#pragma once
// The idle-economy panel opened from the planets button on the desk screen (from planet 2 on):
// it shows the current planet with its idle rocket through the "PlanetVCam" camera, hosts the
// cash-box list, and while open raises the idle rocket's lift-off and arrival on a fixed rhythm
// of real time (lift-offs 10, 30, 50 ... s after opening, arrivals 20, 40, 60 ...). While closed
// a bell on the button counts the planets whose box is full. A level-scene component on the
// panel's canvas; its loop and tweens are its own and die with it.
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "core/ui/PopupBase.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Label;
class VirtualCamera;
}  // namespace engine

namespace Quillmark {

class Planet;
class PlanetManager;
class PlanetsData;
class RocketController;
namespace Economy {
class IdleAllCashBoxesController;
}

class PlanetsCanvasController : public PopupBase {
 public:
  static constexpr float kLoopStepSeconds = 10.0f;
  static constexpr const char* kVisitCountKey = "IdlePanelVisitCount";
  static constexpr float kOpenTargetY = 100.0f;  // the target planet's parent, out of view

  // --- set by the builder and the level scene
  engine::Ref<engine::GameObject> planetsButton;
  engine::Ref<engine::GameObject> backgroundDim;
  engine::Ref<engine::GameObject> idlePanel;
  engine::Ref<engine::Canvas> cockpitCanvas;
  engine::Ref<engine::Label> planetName;
  engine::Ref<engine::GameObject> alertBell;
  engine::Ref<engine::Label> alertBellCount;
  std::shared_ptr<const PlanetsData> planetsData;
  engine::Ref<Economy::IdleAllCashBoxesController> idleAllCashBoxesController;
  std::function<int()> currentPlanetIndex;  // default: the stored "currentPlanet"

  void OpenPopup();  // toggles
  void ClosePopup();
  void LiftOffArriveLoop();
  // Full boxes up to the current planet, fillers excluded.
  int CountFullBoxes() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int CurrentIndex() const;
  void ShowPlanet();
  void ScaleButton(float to, float seconds);
  void OnAnyCashBoxFullHandler(int planetIndex);
  void OnGameStartedHandler();
  void OnLiftOffHandler(RocketController* rocket);
  void OnPlanetSpawnedHandler(Planet* current, Planet* target);
  void OnPopupVisualChangedHandler(PopupBase* popup);
  void OnRocketUnlockCanvasVisualChangedHandler(PopupBase* popup);

  engine::TweenHandle liftOffArriveLoopTween_;
  engine::Ref<engine::VirtualCamera> planetVCam_;
  engine::Ref<engine::GameObject> targetPlanetParent_;
  engine::Ref<Planet> targetPlanet_;
  engine::Ref<PlanetManager> planetManager_;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
