#pragma once
// Base of the wallet and game-flow tests: the game fixture with the shipped data assets installed
// as start-up installs them, and helpers that make a wallet or the boot components the way the
// scene builders do.
#include <filesystem>
#include <functional>
#include <vector>

#include "GameFixture.h"
#include "core/GameStateVariable.h"
#include "core/LiveValueLibrary.h"
#include "core/RemoteValueLibrary.h"
#include "economy/CurrencyManager.h"
#include "engine/DataAsset.h"
#include "platform/EventLog.h"
#include "platform/ScreenSettings.h"

class FlowFixture : public GameFixture {
 private:
  struct CallsInFrame final : engine::FrameSystem {
    void RunPhase(engine::World&, engine::FramePhase) override {
      auto now = std::move(pending);
      pending.clear();
      for (auto& f : now) f();
    }
    std::vector<std::function<void()>> pending;
  };
  CallsInFrame* calls_ = nullptr;

 protected:
  FlowFixture() {
    calls_ = &world.AddOwnedSystem<CallsInFrame>({engine::FramePhase::Input});
    // The game's live and remote values and settings, as start-up installs them (the level
    // scene's ads policy reads its remote values at build time).
    shipped = InstallShippedAssets();
  }

  Quillmark::Core::LongValue& Long(const char* name) {
    return Quillmark::Core::LiveValueLibrary::Instance().Long(name);
  }
  Quillmark::Core::IntValue& Int(const char* name) { return Quillmark::Core::LiveValueLibrary::Instance().Int(name); }

  // A wallet wired to the game's live values and the shipped payout, awake and listening, with no
  // counters (tests that need them wire their own before activating).
  Quillmark::Economy::CurrencyManager* MakeWallet(std::function<void(Quillmark::Economy::CurrencyManager&)> wire = {}) {
    auto* go = world.CreateObject("Managers");
    go->SetActive(false);
    auto* w = go->AddComponent<Quillmark::Economy::CurrencyManager>();
    w->totalCurrency = &Long("totalCurrency");
    w->totalDiamond = &Long("totalDiamond");
    w->totalSkipIt = &Long("totalSkipIt");
    w->totalModuleX = &Long("totalModuleX");
    w->currencyForLevel = &Long("currencyForLevel");
    w->diamondForLevel = &Long("diamondForLevel");
    w->payout = shipped.payout;
    if (wire) wire(*w);
    go->SetActive(true);
    return w;
  }

  // Runs `fn` inside the next frame, where a button's click would run it (the input phase).
  void DuringNextFrame(std::function<void()> fn) { calls_->pending.push_back(std::move(fn)); }

  // What start-up keeps of the shipped assets for the scene builders.
  Quillmark::GameAssets shipped;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(1.0 / 30.0);
      world.Tick(1.0 / 30.0);
    }
  }
};
