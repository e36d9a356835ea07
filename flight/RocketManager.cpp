/*
 * Turns the saved model index into a rocket standing in the scene, for the player and the race
 * rival alike. Build makes and places each one and Dress gives its body mesh and materials; then
 * the player's rocket is switched on part by part, while the rival's has its player controller
 * swapped for an AI one. The index is read from the save store at every spawn, so it must be
 * written before the spawn that should use it.
 */
#include "flight/RocketManager.h"

#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "core/audio/AudioManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Looks.h"
#include "flight/AIRocketController.h"
#include "flight/LandingAutoMerge.h"
#include "flight/PlayerRocketController.h"
#include "flight/RocketLander.h"
#include "services/QuillAnalytics.h"

namespace Quillmark {

using Core::EventManager;
using Core::SaveManager;

int RocketManager::CurrentRocketIndex() const { return SaveManager::GetInt(SaveManager::rocketLevel, 0); }

void RocketManager::SetCurrentRocketIndex(int index) {
  SaveManager::SetInt(SaveManager::rocketLevel, index);
  SaveManager::Save();
}

void RocketManager::OnEnable() {
  subscriptions_.Add(EventManager::OnRocketEquipped, {this, &RocketManager::OnRocketEquippedHandler});
  subscriptions_.Add(EventManager::OnNewRocketUnlockPopupFinished,
                     {this, &RocketManager::OnNewRocketUnlockPopupFinishedHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &RocketManager::OnPvpModeHandler});
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &RocketManager::OnHighScoreModeHandler});
}

void RocketManager::OnDisable() { subscriptions_.Clear(); }

// The adjustment comes first because SpawnRocket reads the saved index; the other way round, the
// first rocket would still be the old model.
void RocketManager::Start() {
  ActivateWholePreviousRockets();
  SpawnRocket();
}

void RocketManager::ActivateWholePreviousRockets() {
  // The flag reads false until the first run, which overwrites the saved index whatever it held;
  // afterwards this method leaves the index alone.
  if (SaveManager::GetBool(SaveManager::IsRocketAdjusted, false)) return;
  SetCurrentRocketIndex(planetRocketIndex);
  SaveManager::SetBool(SaveManager::IsRocketAdjusted, true);
}

RocketController* RocketManager::Build(const RocketsData::RocketData& model, glm::vec3 at) {
  if (!rocketTemplate) return nullptr;
  RocketController* rocket = rocketTemplate(world(), model);
  if (!rocket) return nullptr;
  engine::Transform& t = rocket->transform();
  t.SetPosition(at);
  t.SetEulerAngles({0.0f, 180.0f, 0.0f});
  return rocket;
}

// The body's materials: the model's own, or the skin (a copy of the catalogue's, so the
// catalogue's shared materials never change).
void RocketManager::Dress(RocketController* rocket, const RocketsData::RocketData& model, bool skin) const {
  engine::Transform* body = rocket->transform().Find("Body");
  auto* r = body ? body->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!r) return;
  if (rocketsData) r->mesh = rocketsData->BodyMeshOf(model);
  const auto& list = skin ? model.skinmaterials : model.materials;
  r->sharedMaterials = list;
  if (!list.empty()) r->sharedMaterial = list.front();
  if (!skin) return;
  // Only the first material of this name is replaced. The texture's id goes into the key:
  // skinTexture "red" becomes the entry "skinTexture:red" with value 1.
  for (auto& m : r->sharedMaterials) {
    if (m && m->name == "RocketSkin") {
      auto own = std::make_shared<engine::Material>(*m);
      own->floats["skinTexture:" + model.skinTexture] = 1.0f;
      m = own;
      break;
    }
  }
}

void RocketManager::SpawnRocket() {
  const RocketsData::RocketData* model = rocketsData ? rocketsData->At(CurrentRocketIndex()) : nullptr;
  if (!model || !rocketTemplate) {
    engine::Log().error("rocket manager: no rocket catalogue or template; no rocket on the pad");
    return;
  }
  RocketController* rocket = Build(*model, glm::vec3(0.0f));
  if (!rocket) return;
  bool skin = false;
  // A planet without a race clears the win, so a skin won earlier does not carry over to the next
  // planet that has one.
  if (!planetHasRace)
    SaveManager::SetBool(SaveManager::isUserWinPvp, false);
  else
    skin = SaveManager::GetBool(SaveManager::isUserWinPvp, false);
  Dress(rocket, *model, skin);
  // Set before the controller is enabled, so that anything enabling sets off already finds this
  // rocket to be the player's.
  userRc = rocket;
  rocket->SetEnabled(true);
  // The template holds the collider disabled: only the player's rocket meets the planets.
  if (auto* collider = rocket->gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(true);
  if (auto* lander = rocket->gameObject()->GetComponent<RocketLander>()) lander->SetEnabled(true);
  if (auto* merge = rocket->gameObject()->GetComponent<LandingAutoMerge>()) merge->SetEnabled(true);
}

void RocketManager::SpawnAIRocket() {
  const RocketsData::RocketData* model = rocketsData ? rocketsData->At(CurrentRocketIndex()) : nullptr;
  if (!model) return;
  RocketController* rc = Build(*model, glm::vec3(kRivalOffset, 0.0f, 0.0f));
  if (!rc) return;
  rc->gameObject()->SetName("AIRocket");
  Dress(rc, *model, true);
  auto* ai = rc->gameObject()->AddComponent<AIRocketController>();
  // Held disabled until its fields are filled. The copying must also come before the Destroy
  // below, since the values are taken from the controller that goes.
  ai->SetEnabled(false);
  ai->leftBoosters = rc->leftBoosters;
  ai->rightBoosters = rc->rightBoosters;
  ai->midBoosters = rc->midBoosters;
  ai->fuelTank = rc->fuelTank;
  ai->heatShield = rc->heatShield;
  ai->defaultBaseSpeed = rc->defaultBaseSpeed;
  aiRc = ai;
  // The player controller the template made goes; its collider, lander and highlight stay off.
  rc->world().Destroy(rc);
  ai->SetEnabled(true);
}

// The reference is cleared too, so if the following spawn fails, userRc is empty rather than tied
// to the old rocket.
void RocketManager::DestroyCurrentRocket() {
  RocketController* rc = userRc.Get();
  if (!rc) return;
  rc->gameObject()->SetActive(false);
  world().Destroy(rc->gameObject());
  userRc = nullptr;
}

void RocketManager::OnRocketEquippedHandler(bool) {
  DestroyCurrentRocket();
  SpawnRocket();
}

void RocketManager::OnNewRocketUnlockPopupFinishedHandler() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->clips.sell, 1.0f);
  // Saved before the raise, because the rebuild that OnRocketEquipped sets off here reads the
  // index from the store. The analytics name reads it too: index 3 is sent as "rocket_equipped_3".
  SetCurrentRocketIndex(planetRocketIndex);
  EventManager::OnRocketEquipped.Raise(false);
  Services::QuillAnalytics::SendEvent("rocket_equipped_" + std::to_string(CurrentRocketIndex()),
                                      SaveManager::GetInt(SaveManager::LiftOff, 0));
}

// The caller's reference doubles as the cache: the first call makes and places the pad, later ones
// only switch it on and ignore the position. If making it fails, the reference stays empty and the
// next call tries again.
engine::GameObject* RocketManager::ShowPad(engine::Ref<engine::GameObject>& pad, glm::vec3 at) {
  if (!pad) {
    if (!landpod) return nullptr;
    engine::GameObject* made = landpod(world());
    if (!made) return nullptr;
    made->transform().SetPosition(at);
    made->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (made->transform().childCount() > 0) made->transform().GetChild(0)->gameObject()->SetActive(true);
    pad = made;
  }
  pad->SetActive(true);
  return pad.Get();
}

void RocketManager::OnPvpModeHandler(bool active) {
  isPvpMode = active;
  // The old rival goes whether the mode turns on or off, so switching it on twice still leaves one
  // rival. The pads are only hidden and are reused the next time.
  if (AIRocketController* old = aiRc.Get()) world().Destroy(old->gameObject());
  aiRc = nullptr;
  if (!active) {
    for (auto* pad : {spawnedPvpAILandpod.Get(), spawnedPvpPlayerLandpod.Get()})
      if (pad) pad->SetActive(false);
    return;
  }
  ShowPad(spawnedPvpAILandpod, {kRivalOffset, -1.0f, 0.0f});
  ShowPad(spawnedPvpPlayerLandpod, {0.0f, -1.0f, 0.0f});
  SpawnAIRocket();
}

void RocketManager::OnHighScoreModeHandler(bool active) {
  if (active)
    ShowPad(spawnedHSLandpod, {0.0f, -1.0f, 0.0f});
  else if (engine::GameObject* pad = spawnedHSLandpod.Get())
    pad->SetActive(false);
}

}  // namespace Quillmark
