#pragma once
// Puts the equipped rocket model on the launch pad and keeps the player's rocket (userRc), the
// rocket every "is it the player's?" check compares with. It persists the equipped model
// ("rocketLevel"), aligns it once with the current planet's rocket, rebuilds the rocket when
// another model is equipped, dresses it in the rival's skin once the race on the current
// planet was won, creates the race rival 5 units to the right in the race mode, and shows the
// launch pads of the race and high-score modes. A component of the level scene
// (Managers.rocketManager); the rockets and pads it makes live with the scene. It subscribes
// while enabled.
#include <functional>
#include <memory>

#include "core/SubscriptionSet.h"
#include "desk/RocketsData.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark {

class RocketController;
class AIRocketController;
namespace Core {
class RemoteBoolSO;
}

class RocketManager : public engine::Component {
 public:
  // Builds a rocket of a catalogue entry and returns its controller (left disabled, so it starts
  // when the manager enables it). Set by the scene builder; captures only shared data.
  using RocketTemplate = std::function<RocketController*(engine::World&, const RocketsData::RocketData&)>;
  // Builds one launch pad prop at the world origin; the manager places it.
  using LandpodTemplate = std::function<engine::GameObject*(engine::World&)>;

  static constexpr float kRivalOffset = 5.0f;  // the rival stands this far to the right

  std::shared_ptr<const RocketsData> rocketsData;
  RocketTemplate rocketTemplate;
  LandpodTemplate landpod;
  const Core::RemoteBoolSO* isSpeedArcOn = nullptr;
  engine::Ref<RocketController> userRc;
  engine::Ref<AIRocketController> aiRc;
  engine::Ref<engine::GameObject> spawnedHSLandpod;
  engine::Ref<engine::GameObject> spawnedPvpAILandpod;
  engine::Ref<engine::GameObject> spawnedPvpPlayerLandpod;
  bool isPvpMode = false;
  // What the current planet says, until the planet chain is wired: its rocket model and
  // whether it has a race.
  int planetRocketIndex = 0;
  bool planetHasRace = false;

  // "rocketLevel" (default 0), the equipped model; the setter saves at once.
  int CurrentRocketIndex() const;
  void SetCurrentRocketIndex(int index);

  // Makes the equipped model at the origin, turned to face the camera, and enables it; it
  // announces itself on its first frame.
  void SpawnRocket();
  void SpawnAIRocket();
  void DestroyCurrentRocket();
  // Once per player ("IsRocketAdjusted"): the equipped model becomes the current planet's.
  void ActivateWholePreviousRockets();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnRocketEquippedHandler(bool equippedInShop);
  void OnNewRocketUnlockPopupFinishedHandler();
  void OnPvpModeHandler(bool active);
  void OnHighScoreModeHandler(bool active);

 private:
  RocketController* Build(const RocketsData::RocketData& model, glm::vec3 at);
  void Dress(RocketController* rocket, const RocketsData::RocketData& model, bool skin) const;
  engine::GameObject* ShowPad(engine::Ref<engine::GameObject>& pad, glm::vec3 at);
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
