/*
 * Steers one arrow from the rocket to its box. Init binds the pair and schedules a first
 * Calculate, then Update repeats Calculate on each frame in which Checking holds. Calculate stores
 * its measurements in the public fields, where its later steps and Assist read them, so the order
 * of the steps matters. The event handlers measure nothing: they set flags, the canvas or the
 * scale, and Checking reads isHidden and isFuelEmpty.
 */
#include "world/CollectableNewIndicator.h"

#include <charconv>
#include <cmath>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/FuelTankController.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flight/RocketController.h"
#include "flight/ScoreManager.h"
#include "world/CollectableBase.h"
#include "world/CollectableSpawner.h"

namespace Quillmark {

using Core::EventManager;

void CollectableNewIndicator::OnEnable() {
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &CollectableNewIndicator::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnGameStateChanged, {this, &CollectableNewIndicator::OnGameStateChangedHandler});
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &CollectableNewIndicator::OnHighScoreModeHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &CollectableNewIndicator::OnPvpModeHandler});
}

void CollectableNewIndicator::OnDisable() { subscriptions_.Clear(); }

void CollectableNewIndicator::Start() {
  text_.reserve(16);
  if (auto* managers = InstanceManager::Managers::instance()) scoreManager = managers->scoreManager;
  isFuelEmpty = false;
}

void CollectableNewIndicator::OnFuelEmptyHandler(RocketController* rc) {
  // An arrow before its first Init has no rocket, so a null rc would equal _rocket.Get(); the
  // first test keeps that from counting as this rocket running dry.
  if (!rc || rc != _rocket.Get()) return;
  if (engine::Canvas* canvas = _indicatorCanvas.Get()) canvas->SetEnabled(false);
  isFuelEmpty = true;
}

void CollectableNewIndicator::OnGameStateChangedHandler(GameState state) {
  if (engine::Canvas* canvas = _indicatorCanvas.Get()) canvas->SetEnabled(state == GameState::Ingame);
  // Only a new flight clears the fuel-out: the change to Success comes 2 s into the coast, and
  // clearing it there would wake the arrows and collect boxes after the flight has ended.
  if (state == GameState::Ingame) isFuelEmpty = false;
}

void CollectableNewIndicator::OnHighScoreModeHandler(bool active) { isHighScoreMode = active; }

void CollectableNewIndicator::OnPvpModeHandler(bool pvp) { pvp ? Hide() : Show(); }

void CollectableNewIndicator::Hide() {
  // Scale zero rather than an inactive object leaves the component subscribed, so OnPvpModeHandler
  // can still bring the arrow back; isHidden is what stops the checks.
  transform().localScale = glm::vec3(0.0f);
  isHidden = true;
}

void CollectableNewIndicator::Show() {
  transform().localScale = glm::vec3(1.0f);
  isHidden = false;
}

void CollectableNewIndicator::Detach() {
  transform().SetParent(nullptr);
  Hide();
}

void CollectableNewIndicator::Init(float tolerance, CollectableBase* collectable, RocketController* rc) {
  isCollected = false;
  Show();
  _collectable = engine::Ref(collectable);
  _angleTolerance = tolerance;
  // A null collectable gives -1, which equals no index, so the loop switches off all the icons.
  const int shown = collectable ? static_cast<int>(collectable->collectableType()) : -1;
  for (int i = 0; i < kCollectableTypeCount; ++i)
    if (engine::GameObject* icon = collectableIcons[i].Get()) icon->SetActive(i == shown);
  _rocket = engine::Ref(rc);
  if (rc)
    if (FuelTankController* tank = rc->fuelTank.Get()) {
      transform().SetParent(&tank->transform(), false);
      transform().localPosition = glm::vec3(0.0f, 0.0f, 1.0f);
    }
  engine::Ref<CollectableNewIndicator> self(this);
  engine::After(
      world(), kFirstCheckDelay,
      [self] {
        // Runs without asking Checking, so the distance and direction are filled in even before
        // the rocket flies; Calculate does its own null tests.
        if (CollectableNewIndicator* arrow = self.Get()) arrow->Calculate();
      },
      true, engine::Ref<engine::Object>(this));
}

bool CollectableNewIndicator::Checking() const {
  const RocketController* rc = _rocket.Get();
  const CollectableBase* box = _collectable.Get();
  return !isHidden && box && !box->IsCollected() && rc && rc->isRocketFlying && !isFuelEmpty;
}

void CollectableNewIndicator::Update() {
  if (Checking()) Calculate();
}

float CollectableNewIndicator::DistanceFactor() const {
  if (!isHighScoreMode) return kDistanceFactor;
  // The high-score mode's metres are the score's: the keeper's multiplier.
  const ScoreManager* keeper = scoreManager.Get();
  return keeper ? keeper->scoreMultiplier : kDistanceFactor;
}

void CollectableNewIndicator::DistanceText(float distance, float factor, std::string& out) {
  char buf[24];
  // Multiplied in double and cut, not rounded: 12.3 units at factor 5 are 61.5 metres and read
  // "61m".
  const double metres = std::trunc(static_cast<double>(distance) * static_cast<double>(factor));
  // Clamped before the cast, because converting a double outside long long's range is undefined
  // behaviour. to_chars below is given one byte less than buf so that the 'm' has room.
  const long long whole = metres > 9e15 ? 9000000000000000LL : (metres < -9e15 ? -9000000000000000LL : static_cast<long long>(metres));
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf) - 1, whole);
  *end++ = 'm';
  out.assign(buf, end);
}

void CollectableNewIndicator::SetColour(const glm::vec4& colour) {
  if (engine::Image* img = _indicatorImg.Get()) img->color = colour;
  ++colourWrites_;
}

void CollectableNewIndicator::Calculate() {
  RocketController* rc = _rocket.Get();
  CollectableBase* box = _collectable.Get();
  if (!rc || !box) return;
  const glm::vec3 rocket = rc->transform().position();
  const glm::vec3 target = box->transform().position();
  // 1. The measuring point stands above the rocket's origin, near its nose.
  rocketPosition = glm::vec3(rocket.x, rocket.y + kLift, 0.0f);
  distance = glm::length(target - rocketPosition);
  // 2. The distance in metres, in the one string the label keeps.
  DistanceText(distance, DistanceFactor(), text_);
  if (engine::Label* label = _distanceTxt.Get(); label && label->text != text_) label->text = text_;
  // 3. Point at the box.
  const glm::vec3 toBox = target - transform().position();
  if (glm::length(toBox) > 1e-6f) transform().SetUp(glm::normalize(toBox));
  // 4. Both headings measured the same way, positive toward +x.
  rocketAngle = CollectableSpawner::NormalizeAngle(rc->transform().eulerAngles().z);
  // Read after SetUp, so this is the arrow's new rotation. A box 30 degrees toward +x gives v =
  // -30 and an indicatorAngle of 30, comparable with rocketAngle.
  const float v = CollectableSpawner::NormalizeAngle(transform().eulerAngles().z);
  indicatorAngle = -v;
  // 5. A box fallen far behind is lost for its row.
  if (std::abs(v) > kHideAngle)
    Hide();
  else
    Show();
  // 6. The heading test; the colour changes only with it.
  if (std::abs(rocketAngle - indicatorAngle) < _angleTolerance) {
    // With a tolerance of 6, a rocket at 10 and a box at 14 match, while a box at 16 does not, as
    // the comparison is strict. isCorrect starts false, so a first check that misses writes no
    // colour.
    if (!isCorrect) {
      isCorrect = true;
      SetColour(kCorrectColor);
    }
  } else if (isCorrect) {
    isCorrect = false;
    SetColour(kWrongColor);
  }
  // 7. In reach.
  if (distance < kCollectDistance) {
    // Step 5 may just have shown the arrow, so the hide belongs after it; isHidden then stops
    // Update from collecting the same box again.
    box->Collected();
    Hide();
    isCollected = true;
  }
  // 8. Heading at it: ease the box onto the line of travel.
  if (isCorrect) Assist(*box, *rc);
}

void CollectableNewIndicator::Assist(CollectableBase& box, const RocketController& rc) {
  const glm::vec3 rocket = rc.transform().position();
  engine::Transform& t = box.transform();
  const float edgeAB = t.position().y - rocket.y;
  const float edgeBC = CollectableSpawner::EdgeBCLenght(rocketAngle, 90.0f, edgeAB);
  const float newX = rocket.x + edgeBC;
  // The gap is used as the speed, so the slide slows as the box nears the line. At a heading of 10
  // degrees, a box 50 above the rocket belongs 8.8 to the side; standing at 6, it moves at 2.8
  // units a second.
  speed = newX - t.position().x;
  t.SetPosition(t.position() + t.right() * speed * world().time.deltaTime);
}

}  // namespace Quillmark
