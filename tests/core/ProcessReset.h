#pragma once
// Every process-wide owner of the game, back to how a fresh process finds it: the one reset that
// GameFixture runs before and after each test (and fixtures of lower layers call themselves), so
// nothing one test leaves behind reaches the next. A new process-wide owner gets its line here.
//
// Not listed because they clear themselves: the registrations held as engine::Ref
// (AudioManager::Instance, AdsManager::instance, QuillAnalytics::instance,
// ControllerAppMetrics::Instance, GameManager::instance, Managers::instance, DemoController's,
// CockpitManager::Instance)
// read empty once their component is destroyed, and every test's scene is destroyed before this
// runs. Also kept on purpose: the sound bank's cache of rendered clips (a pure function of the
// assets folder) and the state types' index counter (type identities for the whole process).
#include <memory>

#include "core/AdPlayback.h"
#include "core/BaseValueTextSetter.h"
#include "core/CaptureScreenshot.h"
#include "core/EventManager.h"
#include "core/GameStateVariable.h"
#include "core/InterEventManager.h"
#include "core/LevelEarnings.h"
#include "core/LiveValueLibrary.h"
#include "core/RemoteValueLibrary.h"
#include "core/SaveToLogs.h"
#include "core/WarnOnce.h"
#include "core/settings/SettingsAssets.h"
#include "core/ui/UIManager.h"
#include "economy/CurrencyManager.h"
#include "economy/ModuleLevelsPort.h"
#include "economy/RewardedOfferPort.h"
#include "economy/UserLevel.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "flight/ClaimArcController.h"
#include "engine/audio/AudioBackend.h"
#include "platform/EventLog.h"
#include "platform/Haptics.h"
#include "platform/RemoteConfig.h"
#include "platform/ScreenSettings.h"
#include "platform/ads/MediationService.h"
#include "platform/ads/MediationSettings.h"
#include "platform/analytics/MetricsService.h"
#include "services/AdsManager.h"
#include "world/CollectableBoxesUIController.h"

namespace testing_support {

inline void ResetProcessState() {
  using namespace Quillmark;
  // The bus and the plain callback lists: no handler of one test reaches the next.
  Core::EventManager::ClearAllHandlers();
  Core::InterEventManager::ClearAllHandlers();
  Core::AdPlayback::OnAnyAdVideoStarted.Clear();
  Core::AdPlayback::OnAnyAdVideoStopped.Clear();
  Services::AdsManager::OnFirstInterstitialFinished.Clear();
  CollectableBoxesUIController::OnLootBoxChanged().Clear();
  CollectableBoxesUIController::OnVIPLootBoxChanged().Clear();

  // Registrations by raw pointer or interface, and the hooks scenes install.
  Core::SaveToLogs::instance = nullptr;
  Economy::CurrencyManager::SetInstance(nullptr);
  Core::ILevelEarnings::SetCurrent(nullptr, nullptr);
  Core::CaptureScreenshot::SetRenderer(nullptr);
  Economy::RewardedOfferPort::Install(nullptr);
  Economy::ModuleLevelsPort::Install(nullptr);

  // The data assets and the store; what reads the store is enabled again from the fresh one.
  Core::LiveValueLibrary::SetInstance(nullptr);
  Core::RemoteValueLibrary::SetInstance(nullptr);
  engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
  SettingsAssets::Instance().Reset();
  Core::GameStateVariable::Shared().OnEnable();

  // Flags and once-only warnings.
  UIManager::isGodMode = false;
  Economy::CurrencyManager::isSagaMapShowedPerPlanetSession = false;
  Core::WarnOnce::Reset();
  Economy::UserLevel::level = 0;
  ClaimArcController::ActivePanelParams = platform::AnalyticsParams::object();

  // The platform stand-ins.
  platform::RemoteConfig::Instance().Clear();
  platform::Haptics::Instance().Reset();
  platform::MediationService::Instance().Reset();
  platform::MetricsService::Reset();
  platform::EventLog::Reset();
  platform::ScreenSettings::SetHandler(nullptr);
  platform::ScreenSettings::SetNeverSleep(false);
  platform::MediationSettings placeholder;
  placeholder.androidAppKey = platform::MediationSettings::kPlaceholderAppKey;
  platform::MediationSettings::SetCurrent(std::move(placeholder));

  // The engine's process-wide pieces.
  engine::AudioBackend::Set(nullptr);
  engine::World::SetCurrent(nullptr);
  engine::detail::ResetLoadHolds();
}

}  // namespace testing_support
