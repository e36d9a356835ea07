#include "app/script/FlowProbes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/script/ScriptProbes.h"
#include "core/DemoController.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameStateVariable.h"
#include "core/LiveValueLibrary.h"
#include "economy/CoinFly.h"
#include "economy/CurrencyManager.h"
#include "engine/World.h"
#include "platform/EventLog.h"

namespace app::script {

namespace {

using Quillmark::Core::EventManager;
using Quillmark::Core::Subscription;

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
  return out.empty() ? "none" : out;
}

// Owned by the World: the flow event counters (their subscriptions go with it) and the actions
// scripts called, run at the start of the next frame's input phase, where a button's click
// would run.
class FlowScriptSystem final : public engine::FrameSystem {
 public:
  void RunPhase(engine::World&, engine::FramePhase) override {
    auto calls = std::move(pending);
    pending.clear();
    for (auto& c : calls) c();
  }

  template <class Event>
  void Count(Event& event, const std::string& name) {
    raised[name] = 0;
    listeners.push_back(event.Listen([this, name](auto&&...) { ++raised[name]; }));
  }

  std::vector<std::function<void()>> pending;
  std::map<std::string, int> raised;
  int levelBuilds = 0;
  std::vector<std::string> gameStartedInBuild;  // the level build each OnGameStarted reached
  std::vector<Subscription> listeners;
};

FlowScriptSystem* SystemOf(engine::World& w) { return w.GetSystem<FlowScriptSystem>(); }

// The listeners are made again whenever the bus's teardown has cleared them (a destroyed
// GameManager), so a script that goes on afterwards still counts; the counts themselves stay.
void Listen(FlowScriptSystem& s) {
  s.listeners.clear();
  s.Count(EventManager::OnGameLoaded, "OnGameLoaded");
  s.Count(EventManager::OnGameStarted, "OnGameStarted");
  s.Count(EventManager::OnGameSucceeded, "OnGameSucceeded");
  s.Count(EventManager::OnGameFailed, "OnGameFailed");
  s.Count(EventManager::OnGameStateChanged, "OnGameStateChanged");
  s.Count(EventManager::OnLevelRetried, "OnLevelRetried");
  s.Count(EventManager::OnLevelProceeded, "OnLevelProceeded");
  s.Count(EventManager::OnCurrencyChanged, "OnCurrencyChanged");
  s.Count(EventManager::OnMessageSent, "OnMessageSent");
  // The flight's.
  s.Count(EventManager::OnLiftOff, "OnLiftOff");
  s.Count(EventManager::OnRocketLifted, "OnRocketLifted");
  s.Count(EventManager::OnBoost, "OnBoost");
  s.Count(EventManager::OnHeatMax, "OnHeatMax");
  s.Count(EventManager::OnEngineRepaired, "OnEngineRepaired");
  s.Count(EventManager::OnFuelEmpty, "OnFuelEmpty");
  s.Count(EventManager::OnHighScoreModeSucceeded, "OnHighScoreModeSucceeded");
  // The upgrades'.
  s.Count(EventManager::OnUserClaimedLevelEarnings, "OnUserClaimedLevelEarnings");
  s.Count(EventManager::OnUpgradePanelOpened, "OnUpgradePanelOpened");
  s.Count(EventManager::OnUpgradePanelClosed, "OnUpgradePanelClosed");
  s.Count(EventManager::OnIncomeUpgraded, "OnIncomeUpgraded");
  s.Count(EventManager::OnModuleBaseLevelUpgraded, "OnModuleBaseLevelUpgraded");
  s.Count(EventManager::OnSpeedArcClicked, "OnSpeedArcClicked");
  // The planets' (app/script/PlanetProbes.cpp has their own probes).
  s.Count(EventManager::OnPlanetSpawned, "OnPlanetSpawned");
  s.Count(EventManager::OnRocketStartLanding, "OnRocketStartLanding");
  s.Count(EventManager::OnRocketLandedPlanet, "OnRocketLandedPlanet");
  s.Count(EventManager::OnNewPlanetDiscovered, "OnNewPlanetDiscovered");
  s.Count(EventManager::OnNewSkillUnlocked, "OnNewSkillUnlocked");
  s.listeners.push_back(
      EventManager::OnGameStarted.Listen([&s] { s.gameStartedInBuild.push_back(std::to_string(s.levelBuilds)); }));
}

std::string LiveValueText(const std::string& name) {
  auto& lib = Quillmark::Core::LiveValueLibrary::Instance();
  for (const auto& e : lib.All()) {
    if (e.name != name) continue;
    const std::string kind = e.kind;
    if (kind == "int") return std::to_string(lib.Int(name).Value());
    if (kind == "long") return std::to_string(lib.Long(name).Value());
    if (kind == "float") return std::to_string(lib.Float(name).Value());
  }
  return "missing";
}

std::string HandlerCount(const std::string& name) {
  for (auto* e : EventManager::All())
    if (e->name == name) return std::to_string(e->HandlerCount());
  return "missing";
}

}  // namespace

void AddFlowProbes(engine::World& world, ScriptProbes& probes) {
  auto& sys = world.AddOwnedSystem<FlowScriptSystem>({engine::FramePhase::Input});
  Listen(sys);

  probes.Add("gameState", [](engine::World&, const std::string&) {
    return std::string(Quillmark::GameStateName(Quillmark::Core::GameStateVariable::Shared().state));
  });
  probes.Add("live.", [](engine::World&, const std::string& name) { return LiveValueText(name); });
  probes.Add("handlers.", [](engine::World&, const std::string& name) { return HandlerCount(name); });
  probes.Add("raised.", [](engine::World& w, const std::string& name) -> std::string {
    auto* s = SystemOf(w);
    if (!s) return "missing";
    auto it = s->raised.find(name);
    return it == s->raised.end() ? "missing" : std::to_string(it->second);
  });
  probes.Add("levelBuilds", [](engine::World& w, const std::string&) {
    auto* s = SystemOf(w);
    return s ? std::to_string(s->levelBuilds) : std::string("missing");
  });
  probes.Add("gameStartedInBuild", [](engine::World& w, const std::string&) {
    auto* s = SystemOf(w);
    return s ? Join(s->gameStartedInBuild) : std::string("missing");
  });
  probes.Add("gameManager", [](engine::World&, const std::string&) {
    return std::string(Quillmark::Core::GameManager::instance() ? "alive" : "none");
  });
  probes.Add("wallet", [](engine::World&, const std::string&) {
    return std::string(Quillmark::Economy::CurrencyManager::Instance() ? "alive" : "none");
  });
  probes.Add("flyingCoins", [](engine::World&, const std::string&) {
    // The coin fly sits next to the wallet on the scene's managers object.
    auto* wallet = Quillmark::Economy::CurrencyManager::Instance();
    auto* fly = wallet ? wallet->GetComponent<Quillmark::Economy::CoinFly>() : nullptr;
    return fly ? std::to_string(fly->flyingCoinCount()) : std::string("0");
  });
  probes.Add("devPanel", [](engine::World&, const std::string&) {
    return std::string(Quillmark::Core::DemoController::IsPanelOpen() ? "open" : "closed");
  });
  // eventlog.SERVICE: the events that service logged this run, in order ("level_started:1,...");
  // attribution milestones show their tokens.
  probes.Add("eventlog.", [](engine::World&, const std::string& service) {
    std::vector<std::string> parts;
    for (const auto& e : platform::EventLog::Recent()) {
      if (e.value("service", "") != service) continue;
      std::string item = e.value("event", "?");
      if (e.contains("level")) item += ":" + e["level"].dump();
      if (e.contains("token")) item += ":" + e.value("token", "");
      parts.push_back(item);
    }
    return Join(parts);
  });

  // The developer panel's buttons, each run in the next frame as a click would be.
  for (const auto& action : Quillmark::Core::DemoController::Actions()) {
    auto run = action.run;
    probes.AddAction(std::string("DemoController.") + action.name, [run](engine::World& w) {
      if (auto* s = SystemOf(w)) s->pending.push_back(run);
    });
  }
  // The result screens' retry, until those screens are built.
  probes.AddAction("Raise.OnLevelRetried", [](engine::World& w) {
    if (auto* s = SystemOf(w)) s->pending.push_back([] { EventManager::OnLevelRetried.Raise(); });
  });
  // A coin burst from the middle of the screen to the dollar counter.
  probes.AddAction("Raise.OnCurrencyIncreasedAnimation", [](engine::World& w) {
    if (auto* s = SystemOf(w))
      s->pending.push_back([&w] {
        const glm::vec3 centre(static_cast<float>(w.screenSize.x) * 0.5f, static_cast<float>(w.screenSize.y) * 0.4f, 0);
        EventManager::OnCurrencyIncreasedAnimation.Raise(int64_t{987}, centre, true);
      });
  });
  // Ends the boot object, and with it GameManager: the bus's teardown runs at the end of the frame.
  probes.AddAction("Debug.DestroyGameManager", [](engine::World& w) {
    if (auto* s = SystemOf(w))
      s->pending.push_back([&w] {
        if (auto* gm = Quillmark::Core::GameManager::instance()) w.Destroy(gm->gameObject());
      });
  });
  // Makes the counters listen again after a teardown cleared them.
  probes.AddAction("Debug.ListenAgain", [](engine::World& w) {
    if (auto* s = SystemOf(w)) Listen(*s);
  });
}

void QueueForNextFrame(engine::World& world, std::function<void()> fn) {
  if (auto* s = SystemOf(world)) s->pending.push_back(std::move(fn));
}

void ReleaseKeyAfterThisFrame(engine::World& world, engine::Key key) {
  if (auto* s = SystemOf(world)) s->pending.push_back([&world, key] { world.input.FeedKey(key, false); });
}

void CountLevelBuild(engine::World& world) {
  if (auto* s = SystemOf(world)) ++s->levelBuilds;
}

}  // namespace app::script
