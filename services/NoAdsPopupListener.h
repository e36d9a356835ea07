#pragma once
// Opens the special offer (the ad-free deal) the moment the install's first interstitial has
// finished: the player has just seen what the offer takes away. A scene component of the level
// scene next to its popup; it listens to the ads policy's first-interstitial callback while
// enabled, so a level that is gone never opens anything.
#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark {
class PopupController;
}

namespace Quillmark::Services {

class NoAdsPopupListener : public engine::Component {
 public:
  engine::Ref<PopupController> specialOfferPopup;

  void OnEnable() override;
  void OnDisable() override;

  void OnFirstInterstitialFinishedHandler();

 private:
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Services
