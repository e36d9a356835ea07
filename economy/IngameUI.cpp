#include "economy/IngameUI.h"

#include "core/EventManager.h"
#include "core/SaveManager.h"

namespace Quillmark::Economy {

using Core::EventManager;
using Core::SaveManager;

void IngameUI::OnEnable() {
  if (subscribed_) return;
  EventManager::OnLiftOff += {this, &IngameUI::OnLiftOffHandler};
  EventManager::OnLevelProceeded += {this, &IngameUI::OnLevelProceededHandler};
  EventManager::OnLevelRetried += {this, &IngameUI::OnLevelRetriedHandler};
  subscribed_ = true;
}

void IngameUI::OnDisable() {
  if (!subscribed_) return;
  EventManager::OnLiftOff -= {this, &IngameUI::OnLiftOffHandler};
  EventManager::OnLevelProceeded -= {this, &IngameUI::OnLevelProceededHandler};
  EventManager::OnLevelRetried -= {this, &IngameUI::OnLevelRetriedHandler};
  subscribed_ = false;
}

void IngameUI::Start() {
  // Every level scene starts its level this way, once its components all exist.
  ShowHomeButtonByPlanet();
  EventManager::OnGameStarted.Raise();
}

void IngameUI::OnClickHomeButton() { EventManager::OnHomeButtonClicked.Raise(); }

void IngameUI::OnLiftOffHandler(RocketController*) { ShowHomeButton(false); }
void IngameUI::OnLevelProceededHandler() { ShowHomeButton(true); }
void IngameUI::OnLevelRetriedHandler() { ShowHomeButtonByPlanet(); }

void IngameUI::ShowHomeButtonByPlanet() { ShowHomeButton(SaveManager::GetInt(SaveManager::currentPlanet, 0) > 0); }

void IngameUI::ShowHomeButton(bool show) {
  if (homeButton) homeButton->SetActive(show);
}

}  // namespace Quillmark::Economy
