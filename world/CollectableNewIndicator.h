#pragma once
// The arrow of one slot of the box rows. It sits on the player's rocket (on the fuel tank),
// points at its box, and shows the distance ("61m"); it is red while the rocket heads away from
// the box and green while the rocket heads at it within the tolerance, and while green it slides
// the box onto the rocket's line of travel. Within 7 units of the measuring point, 4.2 above the
// rocket, the box is collected. An arrow whose box has fallen more than 120 degrees from straight
// up hides and stops checking until the spawner lays the slot out again. A component on the
// arrow object, made by the collectable template; it subscribes while enabled.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "core/GameState.h"
#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "world/CollectableType.h"

namespace engine {
class Canvas;
class Image;
class Label;
}  // namespace engine

namespace Quillmark {

class CollectableBase;
class RocketController;
class ScoreManager;

class CollectableNewIndicator : public engine::Component {
 public:
  static constexpr float kLift = 4.2f;             // the measuring point above the rocket
  static constexpr float kCollectDistance = 7.0f;  // strictly closer collects
  static constexpr float kHideAngle = 120.0f;      // past this from straight up the arrow hides
  static constexpr float kDistanceFactor = 5.0f;   // metres shown per unit (high-score: the score's)
  static constexpr float kFirstCheckDelay = 0.1f;  // real seconds after Init
  static constexpr glm::vec4 kCorrectColor{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 kWrongColor{1.0f, 0.0f, 0.0f, 1.0f};

  // Set by the template.
  engine::Ref<engine::Label> _distanceTxt;
  engine::Ref<engine::Image> _indicatorImg;
  engine::Ref<engine::Canvas> _indicatorCanvas;
  std::array<engine::Ref<engine::GameObject>, kCollectableTypeCount> collectableIcons;

  // Shows the arrow, points it at `collectable`, puts it on `rc`'s fuel tank and checks once
  // 0.1 s of real time later. Keeps isCorrect and the colour: a re-used arrow changes only when
  // the heading test does.
  void Init(float tolerance, CollectableBase* collectable, RocketController* rc);
  // The check, in order: measure, distance text, point, angles, hide past 120 degrees, heading
  // test and colour, collection, slide.
  void Calculate();
  void Hide();
  void Show();
  // Leaves the rocket (hidden, at the scene's root), so a rocket torn down takes no arrow with it.
  void Detach();

  // "NNm": distance x factor, cut toward zero, into `out` (its storage reused).
  static void DistanceText(float distance, float factor, std::string& out);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void OnFuelEmptyHandler(RocketController* rc);
  void OnGameStateChangedHandler(GameState state);
  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool pvp);

  // What the last check saw.
  bool isCorrect = false;
  bool isCollected = false;
  bool isHighScoreMode = false;
  bool isFuelEmpty = false;
  bool isHidden = false;
  float distance = 0.0f;
  float indicatorAngle = 0.0f;
  float rocketAngle = 0.0f;
  glm::vec3 rocketPosition{0.0f};
  float speed = 0.0f;
  const std::string& distanceText() const { return text_; }
  CollectableBase* collectable() const { return _collectable.Get(); }
  float angleTolerance() const { return _angleTolerance; }
  // Colour writes so far (they happen only when the heading test changes).
  int colourWrites() const { return colourWrites_; }

 private:
  bool Checking() const;
  void Assist(CollectableBase& box, const RocketController& rc);
  void SetColour(const glm::vec4& colour);
  float DistanceFactor() const;

  engine::Ref<CollectableBase> _collectable;
  engine::Ref<RocketController> _rocket;
  engine::Ref<ScoreManager> scoreManager;
  float _angleTolerance = 0.0f;
  std::string text_;
  int colourWrites_ = 0;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
