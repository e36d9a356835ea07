#include "flight/RocketManager.h"

#include "core/SaveManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "flight/RocketController.h"

namespace Quillmark {

using Core::SaveManager;

int RocketManager::CurrentRocketIndex() const { return SaveManager::GetInt(SaveManager::rocketLevel, 0); }

void RocketManager::SetCurrentRocketIndex(int index) {
  SaveManager::SetInt(SaveManager::rocketLevel, index);
  SaveManager::Save();
}

void RocketManager::Start() { SpawnRocket(); }

void RocketManager::SpawnRocket() {
  const RocketsData::RocketData* model = rocketsData ? rocketsData->At(CurrentRocketIndex()) : nullptr;
  if (!model || !rocketTemplate) {
    engine::Log().error("rocket manager: no rocket catalogue or template; no rocket on the pad");
    return;
  }
  RocketController* rocket = rocketTemplate(world(), *model);
  if (!rocket) return;
  engine::Transform& t = rocket->transform();
  t.SetPosition(glm::vec3(0.0f));
  t.SetEulerAngles({0.0f, 180.0f, 0.0f});
  userRc = rocket;
  rocket->SetEnabled(true);
}

}  // namespace Quillmark
