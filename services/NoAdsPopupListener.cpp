/*
 * The handler is bound to this object, so the subscription must be cleared when the component is
 * disabled.
 */
#include "services/NoAdsPopupListener.h"

#include "core/ui/PopupController.h"
#include "services/AdsManager.h"

namespace Quillmark::Services {

void NoAdsPopupListener::OnEnable() {
  subscriptions_.Add(AdsManager::OnFirstInterstitialFinished,
                     {this, &NoAdsPopupListener::OnFirstInterstitialFinishedHandler});
}

void NoAdsPopupListener::OnDisable() { subscriptions_.Clear(); }

void NoAdsPopupListener::OnFirstInterstitialFinishedHandler() {
  // The popup is looked up when the callback comes; a null reference opens nothing.
  if (PopupController* popup = specialOfferPopup.Get()) popup->OpenPopup(true);
}

}  // namespace Quillmark::Services
