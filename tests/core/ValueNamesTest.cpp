// The names the game's holders ask for are checked against the assets at load: every one is in
// the shipped files with its kind, and a library that lacks one, or holds it as another kind,
// says which name, which holder and which kind.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/LiveValueLibrary.h"
#include "core/RemoteValueLibrary.h"
#include "core/ValueNames.h"
#include "engine/DataAsset.h"

using namespace Quillmark::Core;

namespace {

using ValueNames = GameFixture;

// Runs the same check on both shipped files. Load reads the definitions, CheckAsked compares them
// with the names the holders ask for and puts what it finds in the file's own error list, so an
// empty list is the pass. The first error becomes the failure message.
TEST_F(ValueNames, EveryAskedNameIsInTheShippedAssetsWithItsKind) {
  engine::DataFile remote(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets" / RemoteValueLibrary::kFileName);
  RemoteValueLibrary::Load(remote)->CheckAsked(remote);
  EXPECT_TRUE(remote.ok()) << (remote.ok() ? "" : remote.errors().front());
  engine::DataFile live(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets" / LiveValueLibrary::kFileName);
  LiveValueLibrary::Load(live)->CheckAsked(live);
  EXPECT_TRUE(live.ok()) << (live.ok() ? "" : live.errors().front());
}

// Each file here holds a single entry of the wrong kind, which gives both faults at once: that
// entry is a kind mismatch, and the other asked names are missing.
TEST_F(ValueNames, AMissingOrOtherKindNameIsReportedWithItsHolder) {
  // The ads manager reads remoteInterTimer as a float, so declaring it an int must be reported.
  // More errors than the two checked below may be in the list, which is why they are searched for
  // and not compared by position or count.
  auto remote = engine::DataFile::FromText("remote-values.json", R"({"remoteValues": [
      {"name": "remoteInterTimer", "kind": "int", "remoteKey": "inter_timer", "defaultValue": 30}]})");
  RemoteValueLibrary::Load(remote)->CheckAsked(remote);
  const auto& errors = remote.errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "remote-values.json: /remoteValues: \"remoteInterTimer\" is an int (the ads manager reads it as "
                      "a float)"),
            errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "remote-values.json: /remoteValues: no remote value \"remoteInterStartLevel\" (the ads manager "
                      "reads it as an int)"),
            errors.end());

  // The same two faults on the live side: levelIndex is a long where an int is read, and
  // totalCurrency is absent.
  auto live = engine::DataFile::FromText("live-values.json", R"({"liveValues": [
      {"name": "levelIndex", "kind": "long", "type": "Persistable", "defaultValue": 1}]})");
  LiveValueLibrary::Load(live)->CheckAsked(live);
  EXPECT_NE(std::find(live.errors().begin(), live.errors().end(),
                      "live-values.json: /liveValues: \"levelIndex\" is a long (the level manager reads it as an int)"),
            live.errors().end());
  EXPECT_NE(std::find(live.errors().begin(), live.errors().end(),
                      "live-values.json: /liveValues: no live value \"totalCurrency\" (the wallet reads it as a long)"),
            live.errors().end());
}

// Looks a value up through its name constant. Binding the result to a RemoteFloatSO reference also
// makes the kind part of the check, at compile time.
TEST_F(ValueNames, BuildersGetTheAssetOfTheAskedName) {
  engine::DataFile remote(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets" / RemoteValueLibrary::kFileName);
  auto library = RemoteValueLibrary::Load(remote);
  const RemoteFloatSO& timer = library->Get(RemoteNames::remoteInterTimer);
  EXPECT_EQ(timer.name, "remoteInterTimer");
  // This is the default in the shipped file, so a change of that value there has to be made here
  // too.
  EXPECT_EQ(timer.defaultValue, 30.0f);
}

}  // namespace
