#include "app/scenes/level/ManagersSection.h"

#include "app/ads/AdsObjects.h"
#include "app/templates/CoinTemplate.h"
#include "core/LiveValueLibrary.h"
#include "core/Managers.h"
#include "core/SaveToLogs.h"
#include "core/haptics/VibrationManager.h"
#include "economy/CoinFly.h"
#include "economy/CurrencyManager.h"
#include "world/IdleManager.h"
#include "core/RemoteValueLibrary.h"
#include "engine/World.h"
#include "flight/ClaimArcController.h"
#include "services/AdsManager.h"
#include "services/InterEventListener.h"

namespace app::level {

namespace {

// The wallet's own references: the live values it keeps and the payout's numbers.
void WireWallet(Quillmark::Economy::CurrencyManager& wallet, const LevelSceneSettings& settings) {
  auto& live = Quillmark::Core::LiveValueLibrary::Instance();
  using namespace Quillmark::Core::LiveNames;
  wallet.totalCurrency = &live.Get(totalCurrency);
  wallet.totalDiamond = &live.Get(totalDiamond);
  wallet.totalSkipIt = &live.Get(totalSkipIt);
  wallet.totalModuleX = &live.Get(totalModuleX);
  wallet.currencyForLevel = &live.Get(currencyForLevel);
  wallet.diamondForLevel = &live.Get(diamondForLevel);
  wallet.payout = settings.payout;
}

// The coin burst's curves and coins; where they land is wired with the counters.
void WireCoinFly(Quillmark::Economy::CoinFly& coinFly, const LevelSceneSettings& settings) {
  if (settings.coinFly) {
    coinFly.firstMoveCurve = settings.coinFly->firstMoveCurve;
    coinFly.lastMoveCurve = settings.coinFly->lastMoveCurve;
    coinFly.xMoveCurve = settings.coinFly->xMoveCurve;
  }
  coinFly.moneyImage = templates::DollarCoinTemplate();
  coinFly.diamondImage = templates::DiamondCoinTemplate();
}

// The level's VibrationManager on its own object under `parent`, with the clips of
// assets/haptics.json: it builds its table from them as it is created.
Quillmark::VibrationManager* BuildVibrationManager(engine::World& w, engine::GameObject* parent,
                                                   std::vector<Quillmark::TypeHapticClip> clips) {
  engine::GameObject* go = w.CreateObject("VibrationManager", &parent->transform());
  return go->AddComponent<Quillmark::VibrationManager>(std::move(clips));
}

}  // namespace

void LevelManagers::Activate() const {
  if (object) object->SetActive(true);
}

LevelManagers BuildManagersSection(engine::World& w, const LevelSceneSettings& settings) {
  LevelManagers made;
  // Interstitial requests carry the source of the end screen that last started its claim arc.
  // The banner's canvas is the level scene's to hand over.
  const AdsObjects ads = AddAdsObjects(w, {}, [] { return Quillmark::ClaimArcController::ActivePanelParams; });
  made.ads = ads.ads;
  made.interEventListener = ads.listener;

  engine::GameObject* go = w.CreateObject(kManagers);
  go->SetActive(false);
  made.object = go;
  made.managers = go->AddComponent<Quillmark::InstanceManager::Managers>();
  if (settings.playLog) {
    made.playLog = go->AddComponent<Quillmark::Core::SaveToLogs>();
    made.playLog->logs = settings.playLog.get();
  }
  made.wallet = go->AddComponent<Quillmark::Economy::CurrencyManager>();
  WireWallet(*made.wallet, settings);
  made.coinFly = go->AddComponent<Quillmark::Economy::CoinFly>();  // after the wallet, whose raise it animates
  WireCoinFly(*made.coinFly, settings);
  made.vibration = BuildVibrationManager(w, go, settings.hapticClips);
  made.managers->vibrationManager = made.vibration;
  made.idle = go->AddComponent<Quillmark::Economy::IdleManager>();
  made.idle->planetsData = settings.planets;
  made.idle->remoteCashBoxCapacityMultiplier = &Quillmark::Core::RemoteValueLibrary::Instance().Get(
      Quillmark::Core::RemoteNames::remoteCashBoxCapacityMultiplier);
  return made;
}

}  // namespace app::level
