#pragma once
// Puts the equipped rocket model on the launch pad and keeps the player's rocket (userRc), the
// rocket every "is it the player's?" check compares with. This holds what the desk needs: the
// equipped index ("rocketLevel") and the spawn; swapping models, the race rival and the pads
// join it with the flight. A component of the level scene (Managers.rocketManager); the rocket it
// makes lives with the scene.
#include <functional>
#include <memory>

#include "desk/RocketsData.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark {

class RocketController;

class RocketManager : public engine::Component {
 public:
  // Builds a rocket of a catalogue entry and returns its controller (left disabled, so it starts
  // when the manager enables it). Set by the scene builder; captures only shared data.
  using RocketTemplate = std::function<RocketController*(engine::World&, const RocketsData::RocketData&)>;

  std::shared_ptr<const RocketsData> rocketsData;
  RocketTemplate rocketTemplate;
  engine::Ref<RocketController> userRc;

  // "rocketLevel" (default 0), the equipped model.
  int CurrentRocketIndex() const;
  void SetCurrentRocketIndex(int index);

  // Makes the equipped model at the origin, turned to face the camera, and enables it; it
  // announces itself on its first frame.
  void SpawnRocket();

  void Start() override;
};

}  // namespace Quillmark
