#pragma once
// All of the game's pointer input. On the desk it lets the player pick up a module, drag it over
// desk cells, rocket cells and the sell button, and drop it: the drop moves, swaps, merges, sells
// or sends the module back, by fixed rules and within the merge cap. In flight it turns
// horizontal drags into the steering angle and reports presses for the boost. The pointer is read
// through the world-facing reads, so a press that a UI button took never reaches the desk. A
// component of the level scene (Managers.inputManager), next to its RocketPartDetector; it lives
// with the scene.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/render/Looks.h"
#include "engine/tween/TweenHandle.h"

namespace Quillmark {

class RocketPart;
class RocketPartDetector;
class RocketController;
class PopupBase;
class Slot;
class DeskSlot;
namespace Core {
class RemoteFloatSO;
}

class InputManager : public engine::Component {
 public:
  // No module, spawn level or offered level goes above this; labels read "Max" from it on.
  static constexpr int maxMergeLevel = 400;
  // Placeholder entries at the end of the planet chain.
  static constexpr int dummyPlanetCount = 365;
  static constexpr float kSwerveLimit = 45.0f;  // degrees either way
  static constexpr float kHoldHeight = 0.25f;   // a held module floats this far above the hit point
  static constexpr float kMergeSeconds = 0.3f;  // the desk merge's meet-and-pop
  static constexpr const char* kMaxLevelMessage = "MAXIMUM MERGE LEVEL REACHED";

  // "MergeLevel" (default 2) as stored; MergeLevel() caches it.
  static int StoredMergeLevel();

  // Wired by the builder.
  engine::Ref<RocketPartDetector> rocketPartDetector;
  const Core::RemoteFloatSO* swerveSensitivty = nullptr;  // the asset outlives every scene; absent reads 1

  // State.
  bool isDeskInputActive = false;
  bool isRocketInputActive = false;
  bool isRocketFlying = false;
  float previousViewportX = 0.0f;
  float currentViewportX = 0.0f;
  float swerveAngle = 0.0f;
  float _currentAlpha = 0.5f;
  bool _isFirstDeltaCalculated = false;
  glm::vec3 _otherPartPosition{0.0f};
  float _otherPartScale = 1.0f;
  bool _isMergingAnimationActive = false;
  bool _isBoosterBalanceChanged = false;
  int _activePanelCount = 0;
  engine::Ref<engine::Camera> cam;  // taken from the camera rig when the rocket spawns
  bool isPvpMode = false;
  bool isHighScoreMode = false;

  RocketPart* Grab() const { return grab_.Get(); }
  // Letting go of a module shows the flight indicators again; taking a heat shield or a fuel
  // tank hides them.
  void SetGrab(RocketPart* part);

  int MergeLevel();
  void SetMergeLevel(int value);

  void SetAngle(float angle);
  // Merges the held module into its target (the drop, and the landing's auto-merge).
  void Merge(bool isAutoMerge);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void HandleInput();
  void CheckInputActivation();

  void OnGameStartedHandler();
  void OnLiftOffHandler(RocketController* rocket);
  void OnAnyPopupOpenedHandler(bool open);
  void OnTutorialPreventActiveHandler(bool active);
  void OnRocketSpawnedHandler(RocketController* rocket);
  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool active);

 private:
  void SetDeskInput(bool on);
  float PointerViewportX() const;
  void MovePart();
  void DropPart();
  bool CheckMergeLevelAvailable();
  void ReturnSlot();
  void ResetGrabSlot();
  void ResetDeskSlot();
  void SwapToEmpty();
  void Swap();
  void Sell();
  void MergeAnimation();
  void FinishMerge(bool balanceChanged);
  void DoScaleSpawn(engine::Transform& t);
  void KeepOldModuleOffer(bool isAutoMerge);
  void RaiseModuleChanged(bool balanceChanged);

  engine::Ref<RocketPart> grab_;
  int mergeLevel_ = -1;                                // -1 until read
  std::vector<engine::Ref<RocketPart>> mergingParts_;  // the two modules of a running desk merge
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
