#pragma once
// The speed arc shown at lift-off from the second planet on, when the remote switch allows it:
// the needle swings until the player taps Go, and the closer it stops to the centre the larger
// the factor (between two remote values) that goes out with OnSpeedArcClicked; a punching
// "Speed +N%" shows it. The factor is only announced: the speed gauge, the audio and the boost
// slider hear it, and nothing here applies it to the rocket. While shown, its virtual camera
// (priority 40) takes over from the flight camera. A scene component on the arc's own canvas.
// It hears OnLiftOff only when the switch is on and the player is past the first planet at
// enable time, and removes exactly what it added, whatever the switch says by then.
#include <array>
#include <functional>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
class VirtualCamera;
}  // namespace engine

namespace Quillmark {
class RocketController;
}

namespace Quillmark::Core {
class RemoteBoolSO;
class RemoteFloatSO;
}  // namespace Quillmark::Core

namespace Quillmark::ClaimArc {

class LiftOffArcController : public engine::Component {
 public:
  static constexpr int kShownPriority = 40;
  static constexpr float kScaleSeconds = 0.25f;
  static constexpr float kPunchSeconds = 0.75f;

  // --- set by the builder
  float speed = 3.0f;
  std::array<engine::Ref<engine::Image>, 5> multipliers;
  engine::Ref<engine::GameObject> cursorPivot;
  engine::Ref<engine::Button> goButton;
  engine::Ref<engine::GameObject> arcRoot;  // scaled in and out
  engine::Ref<engine::VirtualCamera> virtualCamera;
  engine::Ref<engine::Canvas> arcCanvas;
  const Core::RemoteFloatSO* speedArcMinValue = nullptr;  // none: 1
  const Core::RemoteFloatSO* speedArcMaxValue = nullptr;  // none: 1.5
  const Core::RemoteBoolSO* isSpeedArcOn = nullptr;       // none: off
  engine::Ref<engine::Label> multiplyText;
  engine::Ref<engine::GameObject> multiplyTextParent;
  engine::AnimationCurve multiplyCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // The current planet index (the planet manager's); none reads 0.
  std::function<int()> currentPlanetIndex;

  // The Go button: stops the needle and announces the factor after its label has punched.
  void PressLiftOff();
  // Starts the needle from the default angle with Go live and every segment unlit.
  void Begin();

  float angle() const { return angle_; }
  float percent() const { return percent_; }
  bool isStopped() const { return isStopped_; }
  int lastIndex() const { return lastIndex_; }
  glm::vec4 multiplierColor() const { return multiplierColor_; }
  // The factor Go computed last (1 before any press).
  float lastFactor() const { return lastFactor_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Initialize();
  bool ShowsAtLiftOff() const;
  void OnLiftOffHandler(RocketController* rocket);
  void Announce();

  glm::vec3 defaultLocalEuler_{0.0f};
  glm::vec4 lowlightColor_{1.0f};
  glm::vec4 multiplierColor_{0.0f, 1.0f, 0.0f, 1.0f};
  float angle_ = 0.0f;
  float percent_ = 1.0f;
  float lastFactor_ = 1.0f;
  int lastIndex_ = 0;
  bool isInitialized_ = false;
  bool isStopped_ = true;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::ClaimArc
