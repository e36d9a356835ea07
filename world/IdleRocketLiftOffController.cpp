/*
 * Turns idle-flight events into clips and booster effects on the rocket model. Awake aligns this
 * object with the model and gathers its boosters; the lift-off and arrival handlers then restore
 * the model's scale, hang it under the animated parent and play the matching clip. Lift-off and
 * arrival carry no planet, so each enabled instance answers them, while mining is filtered by
 * planet index.
 */
#include "world/IdleRocketLiftOffController.h"

#include "core/EventManager.h"
#include "desk/BoosterController.h"
#include "engine/animation/Animator.h"
#include "flight/RocketController.h"

namespace Quillmark {

using Core::EventManager;

void IdleRocketLiftOffController::Awake() {
  RocketController* rocket = rocketController.Get();
  // Without a model at this point the booster list stays empty, and nothing later fills it.
  if (!rocket) return;
  transform().localPosition = rocket->transform().localPosition;
  transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  boosterControllers.clear();
  for (BoosterController* b : rocket->gameObject()->GetComponentsInChildren<BoosterController>(true))
    boosterControllers.emplace_back(b);
}

void IdleRocketLiftOffController::OnEnable() {
  subscriptions_.Add(EventManager::OnIdleRocketLiftOff,
                     {this, &IdleRocketLiftOffController::OnIdleRocketLiftOffHandler});
  subscriptions_.Add(EventManager::OnIdleRocketArrive, {this, &IdleRocketLiftOffController::OnIdleRocketArriveHandler});
  subscriptions_.Add(EventManager::OnRocketMining, {this, &IdleRocketLiftOffController::OnRocketMiningHandler});
}

void IdleRocketLiftOffController::OnDisable() { subscriptions_.Clear(); }

void IdleRocketLiftOffController::TakeModel() {
  RocketController* rocket = rocketController.Get();
  if (!rocket) return;
  // Mining may have left the scale at zero, so it is restored before the re-parenting, which keeps
  // the world pose it finds.
  rocket->transform().localScale = _rocketScale;
  if (insRocketParent) rocket->transform().SetParent(&insRocketParent->transform());
}

void IdleRocketLiftOffController::OnIdleRocketLiftOffHandler() {
  TakeModel();
  if (engine::Animator* a = animator.Get()) a->Play(kLiftOffState);
  for (auto& b : boosterControllers)
    if (BoosterController* booster = b.Get()) booster->EngineBooster();
}

void IdleRocketLiftOffController::OnIdleRocketArriveHandler() {
  TakeModel();
  if (engine::Animator* a = animator.Get()) a->Play(kLandingState);
}

void IdleRocketLiftOffController::OnRocketMiningHandler(int planet, bool mining) {
  if (planet != planetIndex) return;
  // Hides the model by shrinking it to zero, which leaves its object active; the end of mining, or
  // the next lift-off or arrival, brings the scale back.
  if (RocketController* rocket = rocketController.Get())
    rocket->transform().localScale = mining ? glm::vec3(0.0f) : _rocketScale;
}

void IdleRocketLiftOffController::StartAnim() {
  for (auto& b : boosterControllers)
    if (BoosterController* booster = b.Get()) booster->EngineBooster();
}

void IdleRocketLiftOffController::StartLandingBoosterParticle() {
  for (auto& b : boosterControllers)
    if (BoosterController* booster = b.Get()) booster->RocketLandingParticle();
}

void IdleRocketLiftOffController::StopLandingBoosterParticle() {
  // References are tested one by one, so a booster destroyed since Awake is skipped.
  for (auto& b : boosterControllers)
    if (BoosterController* booster = b.Get()) booster->StopBooster();
}

}  // namespace Quillmark
