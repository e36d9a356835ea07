// A caller's mistake that used to be caught only by an assert (compiled out of the dev and ci
// builds, where it went on to a crash or silently wrong data) is a clear error in every build:
// an exception naming the mistake where the caller can do nothing sensible, or one log line and
// a documented stand-in where the game can play on. These run in the ci build, with NDEBUG.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/EnumerableExtension.h"
#include "core/EventManager.h"
#include "core/LiveValueLibrary.h"
#include "core/RemoteValueLibrary.h"
#include "core/SaveToLogs.h"
#include "core/StateMachine.h"
#include "core/StateType.h"
#include "economy/CurrencyManager.h"
#include "engine/DataAsset.h"
#include "engine/Log.h"

using namespace Quillmark::Core;

namespace {

struct StageType : StateType<StageType> {
  explicit StageType(std::string n) : StateType(std::move(n)) {}
};
const StageType First("First"), Second("Second"), Never("Never");

struct Owner {};
struct Stage : BaseState<Owner, StageType> {
  using BaseState::BaseState;
  void Enter() override {}
  void Exit() override {}
};
using Machine = StateMachine<Owner, Stage, StageType>;

std::vector<std::unique_ptr<Stage>> Stages(Owner& o) {
  std::vector<std::unique_ptr<Stage>> v;
  v.push_back(std::make_unique<Stage>(&o, First));
  v.push_back(std::make_unique<Stage>(&o, Second));
  return v;
}

class CallerMistake : public GameFixture {};

}  // namespace

TEST_F(CallerMistake, IsAClearErrorInEveryBuild) {
  struct Case {
    std::string name;
    std::function<void(engine::World&)> mistake;
    bool throws;        // else it logs and the game plays on
    std::string names;  // what the message must mention
  };
  const std::vector<Case> cases = {
      {"a start state that is not registered",
       [](engine::World&) {
         Owner o;
         Machine m;
         m.Init(Never, Stages(o));
       },
       true, "\"Never\""},
      {"a change of state before any start state",
       [](engine::World&) {
         Owner o;
         Machine m;
         m.AddStates(Stages(o));
         m.ChangeState(Second);
       },
       true, "before a start state"},
      {"a random pick from nothing",
       [](engine::World& w) { EnumerableExtension::PickRandom(std::vector<int>{}, w.random); }, true, "PickRandom"},
      {"a live value the asset file lacks",
       [](engine::World&) {
         LongValue& standIn = LiveValueLibrary::Instance().Long("noSuchTotal");
         standIn.SetValue(5);
         EXPECT_EQ(&LiveValueLibrary::Instance().Long("noSuchTotal"), &standIn) << "one stand-in, shared";
         EXPECT_EQ(standIn.Value(), 5);
       },
       false, "noSuchTotal"},
      {"a remote value the asset file lacks",
       [](engine::World&) { EXPECT_FALSE(RemoteValueLibrary::Instance().Bool("noSuchSwitch").value()); }, false,
       "noSuchSwitch"},
      {"a play log without its list",
       [](engine::World& w) {
         auto* go = w.CreateObject("unwired play log");
         go->AddComponent<SaveToLogs>();
         EventManager::OnLiftOff.Raise(nullptr);
         EventManager::OnFuelEmpty.Raise(nullptr);
       },
       false, "unwired play log"},
      {"a wallet without its live values",
       [](engine::World& w) {
         engine::DataFile file(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets" / LiveValueLibrary::kFileName);
         LiveValueLibrary::SetInstance(LiveValueLibrary::Load(file));
         auto* wallet = w.CreateObject("unwired wallet")->AddComponent<Quillmark::Economy::CurrencyManager>();
         EXPECT_EQ(wallet->totalCurrency, &LiveValueLibrary::Instance().Long("totalCurrency"));
         EventManager::OnGameStarted.Raise();
       },
       false, "unwired wallet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    std::string message;
    try {
      c.mistake(world);
      EXPECT_FALSE(c.throws) << "no error";
      const auto lines = log.Lines();
      ASSERT_EQ(lines.size(), 1u) << "one line, however often the mistake is made";
      message = lines.front();
    } catch (const std::logic_error& e) {
      EXPECT_TRUE(c.throws) << e.what();
      message = e.what();
    }
    EXPECT_NE(message.find(c.names), std::string::npos) << message;
    DestroyScene();
  }
}
