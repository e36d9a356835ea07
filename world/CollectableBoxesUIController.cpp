#include "world/CollectableBoxesUIController.h"

#include <algorithm>

#include "core/SaveManager.h"
#include "engine/PrefsStore.h"

namespace Quillmark {

using Core::SaveManager;

Core::DelegateList<void(int, int)>& CollectableBoxesUIController::OnLootBoxChanged() {
  static Core::DelegateList<void(int, int)> list;
  return list;
}

Core::DelegateList<void(int, int)>& CollectableBoxesUIController::OnVIPLootBoxChanged() {
  static Core::DelegateList<void(int, int)> list;
  return list;
}

void CollectableBoxesUIController::IncreaseLootBox(int amount) {
  const int old = SaveManager::GetInt(SaveManager::loot_box_collected, 0);
  const int now = std::max(old + amount, 0);
  SaveManager::SetInt(SaveManager::loot_box_collected, now);
  if (!OnLootBoxChanged().empty()) OnLootBoxChanged().Invoke(old, now);
}

void CollectableBoxesUIController::IncreaseVIPLootBox(int amount) {
  const int old = SaveManager::GetInt(SaveManager::vip_collected, 0);
  const int now = std::max(old + amount, 0);
  SaveManager::SetInt(SaveManager::vip_collected, now);
  engine::PrefsStore::Instance().SetInt(VIPSpawned, 0);
  engine::PrefsStore::Instance().SetInt(VIPCount, 0);
  if (!OnVIPLootBoxChanged().empty()) OnVIPLootBoxChanged().Invoke(old, now);
}

}  // namespace Quillmark
