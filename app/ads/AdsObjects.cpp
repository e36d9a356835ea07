/*
 * Creates the analytics and ads objects and connects them to library values before their
 * components start. A wired object is switched off first, given its component and fields, and then
 * switched on, so the start-up callbacks find the fields set. The returned structs hold plain
 * pointers that do not own the components.
 */
#include "app/ads/AdsObjects.h"

#include "core/LiveValueLibrary.h"
#include "core/RemoteValueLibrary.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "services/AdsManager.h"
#include "services/ControllerAppMetrics.h"
#include "services/InterEventListener.h"
#include "services/QuillAnalytics.h"

namespace app {

using namespace Quillmark;

AnalyticsObjects AddAnalyticsObjects(engine::World& world) {
  AnalyticsObjects made;
  auto* analyticsObject = world.CreateObject("QuillAnalytics");
  analyticsObject->SetActive(false);
  made.analytics = analyticsObject->AddComponent<Services::QuillAnalytics>();
  // Holds the address of the library's own entry, not a copy of the level number.
  made.analytics->levelIndex = &Core::LiveValueLibrary::Instance().Get(Core::LiveNames::levelIndex);
  analyticsObject->SetActive(true);
  // Has no fields to fill, so it can start on an active object right away.
  made.metrics = world.CreateObject("ControllerAppMetrics")->AddComponent<Services::ControllerAppMetrics>();
  return made;
}

AdsObjects AddAdsObjects(engine::World& world, engine::Ref<engine::Canvas> bannerCanvas,
                         std::function<platform::AnalyticsParams()> activePanelParams) {
  const Core::RemoteValueLibrary& remote = Core::RemoteValueLibrary::Instance();
  AdsObjects made;
  auto* adsObject = world.CreateObject("AdsManager");
  adsObject->SetActive(false);  // wired before Awake reads the fields
  made.ads = adsObject->AddComponent<Services::AdsManager>();
  made.ads->remoteIsRewardedResetsInterTimer = &remote.Get(Core::RemoteNames::remoteIsRewardedResetsInterTimer);
  made.ads->remoteInterTimer = &remote.Get(Core::RemoteNames::remoteInterTimer);
  made.ads->remotePersistentInterTimer = &remote.Get(Core::RemoteNames::remotePersistentInterTimer);
  made.ads->remoteGameSpeedAffectsInterTimer = &remote.Get(Core::RemoteNames::remoteGameSpeedAffectsInterTimer);
  made.ads->remoteInterStartLevel = &remote.Get(Core::RemoteNames::remoteInterStartLevel);
  made.ads->bannerCanvas = bannerCanvas;
  // Everything the manager needs must be assigned above this line, since activation starts it.
  adsObject->SetActive(true);

  auto* listenerObject = world.CreateObject("InterEventListener");
  listenerObject->SetActive(false);
  made.listener = listenerObject->AddComponent<Services::InterEventListener>();
  made.listener->remoteIsInterDependOnAction = &remote.Get(Core::RemoteNames::remoteIsInterDependOnAction);
  // The function is stored here, not called, so whatever it captures must stay valid for as long
  // as the listener can call it.
  made.listener->activePanelParams = std::move(activePanelParams);
  listenerObject->SetActive(true);
  return made;
}

}  // namespace app
