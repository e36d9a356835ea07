#include "desk/SellButton.h"

#include "core/EventManager.h"
#include "desk/DeskAudio.h"

namespace Quillmark {

void SellButton::Sell(int level) {
  lastSoldLevel = level;
  PlayDeskClip(&AudioClipCatalogue::sell, 1.0f);
  Core::EventManager::OnRocketModuleChanged.Raise();
}

void SellButton::OnEnable() {
  subscriptions_.Add(Core::EventManager::OnRocketPartGrabbed, {this, &SellButton::OnRocketPartGrabbedHandler});
  subscriptions_.Add(Core::EventManager::OnReleased, {this, &SellButton::OnReleasedHandler});
  Show(false);
}

void SellButton::OnDisable() { subscriptions_.Clear(); }

void SellButton::OnRocketPartGrabbedHandler(RocketPart*) { Show(true); }

// The release is heard before the drop decides, which reads the target the held frames chose.
void SellButton::OnReleasedHandler() { Show(false); }

void SellButton::Show(bool shown) {
  engine::GameObject* look = shownWhileHeld.Get();
  if (!look) return;
  look->SetActive(shown);
  // A hidden button hears no pointer exit: the pointer is not over it any more.
  if (!shown) isMouseOnSellButton = false;
}

void SellButton::OnDestroy() {
  // The flag is static: a button that goes with its scene must not leave the pointer "over" it.
  isMouseOnSellButton = false;
}

}  // namespace Quillmark
