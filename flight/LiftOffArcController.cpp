/*
 * Runs a timing game around one flag, isStopped_. Lift-off opens the arc and calls Begin, which
 * clears the flag; Update then swings the needle and FixedUpdate lights the segment under it until
 * PressLiftOff sets the flag again. That freezes percent_ and multiplierColor_, which give the
 * factor and the label's final colour. A chain of tweens shows the label, and Announce ends the
 * sequence by lowering the camera, raising the event and scaling the arc away.
 */
#include "flight/LiftOffArcController.h"

#include "core/EventManager.h"
#include "core/RemoteVariableSO.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flight/ArcNeedle.h"
#include "flight/RocketController.h"

namespace Quillmark::ClaimArc {

using Core::EventManager;

namespace {
constexpr glm::vec4 kLit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kDefaultMin = 1.0f;
constexpr float kDefaultMax = 1.5f;
}  // namespace

void LiftOffArcController::Awake() { Initialize(); }

// Guarded to run once, as both Awake and Begin call it. A second run could store a needle angle
// from mid-swing and a lit segment's colour as the defaults.
void LiftOffArcController::Initialize() {
  if (isInitialized_) return;
  isInitialized_ = true;
  if (engine::GameObject* pivot = cursorPivot.Get()) defaultLocalEuler_ = pivot->transform().localEulerAngles();
  if (engine::Image* first = multipliers[0].Get()) lowlightColor_ = first->color;
}

// What is left unset counts as off: no switch, or no planet callback, which reads as planet 0.
// Index 1, the second planet, is the lowest that passes.
bool LiftOffArcController::ShowsAtLiftOff() const {
  const bool on = isSpeedArcOn && isSpeedArcOn->value();
  const int planet = currentPlanetIndex ? currentPlanetIndex() : 0;
  return on && planet > 0;
}

void LiftOffArcController::OnEnable() {
  // Decided once here; OnDisable removes what the set holds, so a switch flipped in between
  // cannot leave a handler behind.
  subscriptions_.Clear();
  if (ShowsAtLiftOff()) subscriptions_.Add(EventManager::OnLiftOff, {this, &LiftOffArcController::OnLiftOffHandler});
}

void LiftOffArcController::OnDisable() { subscriptions_.Clear(); }

void LiftOffArcController::OnLiftOffHandler(RocketController* rocket) {
  if (engine::VirtualCamera* camera = virtualCamera.Get()) {
    // Without a rocket the camera keeps its former targets but still gets the shown priority.
    if (rocket) {
      camera->follow = engine::Ref<engine::GameObject>(rocket->gameObject());
      camera->lookAt = engine::Ref<engine::GameObject>(rocket->gameObject());
    }
    camera->priority = kShownPriority;
  }
  if (engine::Canvas* canvas = arcCanvas.Get()) canvas->SetEnabled(true);
  if (engine::GameObject* root = arcRoot.Get()) engine::Tweens(world()).Scale(root->transform(), 1.0f, kScaleSeconds);
  Begin();
}

void LiftOffArcController::Begin() {
  Initialize();
  if (engine::GameObject* pivot = cursorPivot.Get()) pivot->transform().SetLocalEulerAngles(defaultLocalEuler_);
  isStopped_ = false;
  if (goButton) goButton->interactable = true;
  for (const auto& segment : multipliers)
    if (segment) segment->color = lowlightColor_;
}

void LiftOffArcController::Update() {
  if (isStopped_) return;
  angle_ = NeedleAngle(world().time.time, speed);
  if (engine::GameObject* pivot = cursorPivot.Get()) {
    glm::vec3 e = pivot->transform().localEulerAngles();
    // Only z is replaced, so the x and y that Begin restored stay as they were.
    e.z = -angle_;
    pivot->transform().SetLocalEulerAngles(e);
  }
  percent_ = PercentOf(angle_);
}

void LiftOffArcController::FixedUpdate() {
  if (isStopped_) return;
  const ArcZone zone = ZoneOf(angle_);
  // Dimming comes before lighting: while the needle stays in one segment both lines touch the same
  // image, and the reverse order would leave it dark.
  if (engine::Image* last = multipliers[static_cast<size_t>(lastIndex_)].Get()) last->color = lowlightColor_;
  if (engine::Image* lit = multipliers[static_cast<size_t>(zone.segment)].Get()) lit->color = kLit;
  lastIndex_ = zone.segment;
  multiplierColor_ = zone.colour;
}

void LiftOffArcController::PressLiftOff() {
  if (isStopped_) return;  // one Go per lift-off
  if (goButton) goButton->interactable = false;
  isStopped_ = true;
  const float minValue = speedArcMinValue ? speedArcMinValue->value() : kDefaultMin;
  const float maxValue = speedArcMaxValue ? speedArcMaxValue->value() : kDefaultMax;
  lastFactor_ = SpeedFactor(minValue, maxValue, percent_);
  const std::string effect = SpeedEffectText(lastFactor_);
  if (multiplyText) multiplyText->text = effect;
  engine::Log().debug("effect {} & value {}", effect, lastFactor_);

  engine::TweenSystem& tweens = engine::Tweens(world());
  engine::GameObject* parent = multiplyTextParent.Get();
  // With no parent there is nothing to animate, so the factor goes out at once. The missing-object
  // branches further down the chain do the same, so the event does not depend on the label being
  // there.
  if (!parent) {
    Announce();
    return;
  }
  // The callbacks run later, so they hold a Ref and test it. If the controller is destroyed in
  // between, the chain stops without announcing.
  engine::Ref<LiftOffArcController> self(this);
  tweens.Scale(parent->transform(), 1.0f, kScaleSeconds).OnComplete([self] {
    if (!self) return;
    engine::TweenSystem& t = engine::Tweens(self->world());
    engine::Label* label = self->multiplyText.Get();
    if (!label) {
      self->Announce();
      return;
    }
    label->color = kLit;
    const glm::vec4 target = self->multiplierColor_;
    engine::Ref<engine::Label> text(label);
    // elapsed runs evenly from 0 to 1 over the 0.75 seconds and is the input of the curve. With
    // the default curve and a green target, halfway gives a blend of 0.5 and the colour (0.5, 1,
    // 0.5).
    t.To<float>([] { return 0.0f; },
                [self, text, target](float elapsed) {
                  if (!self || !text) return;
                  const float blend = self->multiplyCurve.Evaluate(elapsed);
                  text->color = glm::mix(kLit, target, blend);
                },
                1.0f, kPunchSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(label);
    t.PunchScale(label->gameObject()->transform(), glm::vec3(0.15f), kPunchSeconds, 10, 1.2f).OnComplete([self] {
      if (!self) return;
      engine::GameObject* p = self->multiplyTextParent.Get();
      if (!p) {
        self->Announce();
        return;
      }
      // The event waits for this last step, so the full chain takes 0.25 + 0.75 + 0.25 = 1.25
      // seconds from press to announcement.
      engine::Tweens(self->world()).Scale(p->transform(), 0.0f, kScaleSeconds).OnComplete([self] {
        if (self) self->Announce();
      });
    });
  });
}

// Expects lastFactor_ to be set, as PressLiftOff does before any path leads here. The canvas stays
// enabled; it is the root's scale going to 0 that takes the arc off the screen.
void LiftOffArcController::Announce() {
  if (engine::VirtualCamera* camera = virtualCamera.Get()) camera->priority = 0;
  EventManager::OnSpeedArcClicked.Raise(lastFactor_);
  if (engine::GameObject* root = arcRoot.Get()) engine::Tweens(world()).Scale(root->transform(), 0.0f, kScaleSeconds);
}

}  // namespace Quillmark::ClaimArc
