#pragma once
// The ads fixture with the player's wallet beside it: the shipped live values (so the wallet's
// totals exist) and a wallet wired as the level scene wires it, holding a given number of skip-it
// tokens. For the tests of whatever spends a token before it offers a video.
#include <cstdint>
#include <filesystem>

#include "AdsTestKit.h"
#include "core/LiveValueLibrary.h"
#include "economy/CurrencyManager.h"
#include "engine/DataAsset.h"

namespace adstest {

class WalletAdsFixture : public AdsFixture {
 protected:
  WalletAdsFixture() {
    engine::DataFile file(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets" /
                          Quillmark::Core::LiveValueLibrary::kFileName);
    auto library = Quillmark::Core::LiveValueLibrary::Load(file);
    library->EnableAll();
    Quillmark::Core::LiveValueLibrary::SetInstance(std::move(library));
  }

  Quillmark::Economy::CurrencyManager* MakeWallet(int64_t skipItTokens) {
    auto& values = Quillmark::Core::LiveValueLibrary::Instance();
    auto* go = world.CreateObject("Wallet");
    go->SetActive(false);
    auto* wallet = go->AddComponent<Quillmark::Economy::CurrencyManager>();
    wallet->totalCurrency = &values.Long("totalCurrency");
    wallet->totalDiamond = &values.Long("totalDiamond");
    wallet->totalSkipIt = &values.Long("totalSkipIt");
    wallet->totalModuleX = &values.Long("totalModuleX");
    wallet->currencyForLevel = &values.Long("currencyForLevel");
    wallet->diamondForLevel = &values.Long("diamondForLevel");
    go->SetActive(true);
    values.Long("totalSkipIt").SetValue(skipItTokens);
    return wallet;
  }
};

}  // namespace adstest
