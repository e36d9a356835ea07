#include "desk/SellButton.h"

#include "core/EventManager.h"
#include "desk/DeskAudio.h"

namespace Quillmark {

void SellButton::Sell(int level) {
  lastSoldLevel = level;
  PlayDeskClip(&AudioClipCatalogue::sell, 1.0f);
  Core::EventManager::OnRocketModuleChanged.Raise();
}

void SellButton::OnDestroy() {
  // The flag is static: a button that goes with its scene must not leave the pointer "over" it.
  isMouseOnSellButton = false;
}

}  // namespace Quillmark
