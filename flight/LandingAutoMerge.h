#pragma once
// What the player's rocket does once it has landed: the flames go out, the rocket's cells show
// their levels again, and every pair of boosters at the old merge cap merges by itself in view,
// under a message, before the cap rises by one and the new planet is announced
// (OnNewPlanetDiscovered). The landing handler of the player's rocket; until the player's rocket
// controller lands with the flight, it is a component of its own on the rocket's object, enabled
// with the rocket. It lives with the rocket.
#include <string>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Quillmark {

class InputManager;
class RocketController;
class RocketPart;

class LandingAutoMerge : public engine::Component {
 public:
  // The three waits of the merge: the parts meet, they close in, and the rest after the merges.
  static constexpr float kMeetSeconds = 0.8f;
  static constexpr float kCloseSeconds = 0.15f;
  static constexpr float kRestSeconds = 2.4f;
  static constexpr float kDipSeconds = 0.5f;     // the first part swings toward the camera
  static constexpr float kReturnSeconds = 0.3f;  // and back
  static constexpr float kSideGap = 0.2f;
  static constexpr float kDipDepth = 1.5f;
  static constexpr float kMessageSeconds = 2.5f;
  static inline const glm::vec2 kMessageAt{0.0f, 750.0f};

  static std::string MergeMessage(int mergelvl);

  engine::Ref<RocketController> rocket;  // the rocket this sits on, found when it wakes
  engine::RoutineHandle autoMergeRoutine;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnRocketLandedPlanetHandler(RocketController* landed, int index);

 private:
  engine::Routine AutoMerge(int mergelvl, int index);
  // The booster in a cell of boosterSlots at the cap, or none.
  RocketPart* BoosterAt(size_t i, int mergelvl) const;
  void RemoveSlotOf(RocketPart* part);
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
