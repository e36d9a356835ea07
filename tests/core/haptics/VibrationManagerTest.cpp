// VibrationManager: the player's "vibration off" holds for every request, a switch to off stops
// what runs, the continuous vibration follows its weight and ends at weight 1, and requests reach
// a controller's motors.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/ui/UiFixture.h"
#include "engine/DataAsset.h"
#include "engine/Log.h"

namespace {

using Quillmark::SettingsElementType;
using Quillmark::VibrationContinuousType;
using Quillmark::VibrationManager;
using Quillmark::VibrationPresetType;
using Quillmark::VibrationSingleType;
using Kind = platform::HapticRequest::Kind;

// Records what the motors were told.
class FakeController final : public platform::HapticsDevice {
 public:
  // One Rumble call as it arrived: the strength of each motor and the length asked for.
  struct Call {
    float low, high, seconds;
  };
  // The haptics object owns the controller, so a test cannot easily read it back. It writes
  // through these pointers to the fixture's members, which must outlive it.
  explicit FakeController(std::vector<Call>* calls, int* stops) : calls_(calls), stops_(stops) {}
  bool Rumble(float low, float high, float seconds) override {
    calls_->push_back({low, high, seconds});
    return true;
  }
  void StopRumble() override { ++*stops_; }
  const char* Name() const override { return "fake pad"; }

 private:
  std::vector<Call>* calls_;
  int* stops_;
};

class VibrationManagerTest : public UiFixture {
 protected:
  // Two clips share the LiftOff type to show that the first one wins, and Landing has none, which
  // gives the missing-clip case.
  VibrationManagerTest() {
    platform::HapticClip liftOff{"lift_off_rumble", 0.8f, 0.25f, 0.4f};
    platform::HapticClip other{"not_this_one", 0.1f, 0.1f, 0.1f};
    manager = world.CreateObject("VibrationManager")
                  ->AddComponent<VibrationManager>(std::vector<Quillmark::TypeHapticClip>{
                      {VibrationSingleType::LiftOff, liftOff}, {VibrationSingleType::LiftOff, other}});
  }
  platform::Haptics& haptics() { return platform::Haptics::Instance(); }
  // Goes through InvertValue because that raises the state-changed event the manager listens to;
  // assigning currentValue would not. The guard is needed because inverting a value that is
  // already right would turn it wrong.
  void SetVibration(bool on) {
    auto* v = Quillmark::SettingsAssets::Instance().vibration();
    if (v->currentValue != on) v->InvertValue();
  }

  VibrationManager* manager = nullptr;
  // What a fake controller reports to: members, since the controller lives on in the haptics
  // stand-in until the fixture resets it, after the scene (and its last stop) is gone.
  std::vector<FakeController::Call> calls;
  int stops = 0;
};

// Sends each kind of request with vibration off, then the same one with it on, so a request that
// could never play would not pass as correctly dropped.
TEST_F(VibrationManagerTest, VibrationOffDropsEveryRequestAndOnLetsEachPlay) {
  struct Case {
    const char* what;
    std::function<void(VibrationManager&)> request;
    Kind kind;
  };
  const std::vector<Case> cases = {
      {"one-shot clip", [](VibrationManager& m) { m.PlaySingle(VibrationSingleType::LiftOff); }, Kind::Clip},
      {"preset", [](VibrationManager& m) { m.PlayPreset(VibrationPresetType::Boost); }, Kind::Preset},
      {"linear", [](VibrationManager& m) { m.PlayLinear(VibrationContinuousType::HoldButton); }, Kind::Constant},
      {"timed", [](VibrationManager& m) { m.PlayDurationBased(VibrationContinuousType::Overheat, 1.0f); },
       Kind::Constant},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the play count, so the 0 and 1 below belong to this case alone.
    haptics().Reset();
    SetVibration(false);
    c.request(*manager);
    EXPECT_EQ(haptics().playCount(), 0);
    EXPECT_FALSE(haptics().playing());
    // Gives a request that was deferred instead of dropped the time to show itself.
    Frames(2);
    EXPECT_EQ(haptics().playCount(), 0) << "nothing starts later either";

    SetVibration(true);
    c.request(*manager);
    EXPECT_EQ(haptics().playCount(), 1);
    EXPECT_EQ(haptics().lastRequest().kind, c.kind);
    manager->Stop();
  }
}

// Checks that the switch stops the vibration without waiting for a frame and drops its completion,
// then that the same event for another setting has no such effect.
TEST_F(VibrationManagerTest, SwitchingVibrationOffStopsARunningVibrationAtOnce) {
  bool completed = false;
  manager->PlayLinear(VibrationContinuousType::HoldButton, [&] { completed = true; });
  Frames(3);
  ASSERT_TRUE(haptics().playing());

  SetVibration(false);  // the toggle's tap raises OnSettingsElementStateChanged(Vibration, false)
  EXPECT_FALSE(haptics().playing());
  Frames(3);
  EXPECT_FALSE(completed) << "a stopped vibration does not report completion";

  // Sound or music going off leaves a vibration alone.
  SetVibration(true);
  manager->PlayLinear(VibrationContinuousType::HoldButton);
  Quillmark::Core::EventManager::OnSettingsElementStateChanged.Raise(SettingsElementType::Sound, false);
  EXPECT_TRUE(haptics().playing());
}

// The weight moves one quantity per type and leaves the other where it started: the frequency
// shift for HoldButton and the two booster types, the amplitude for Overheat.
TEST_F(VibrationManagerTest, WeightRetunesTheContinuousVibrationByType) {
  struct Case {
    VibrationContinuousType type;
    float startAmplitude, startShift;
    float weight;
    float amplitude, shift;
  };
  // HoldButton's shift runs from 0 to 0.5, so weight 0.5 gives 0.25, and weight 3 is clamped to 1
  // and gives 0.5. BoosterDecrease runs from 1 down to 0, so 0.25 gives 0.75. Overheat's amplitude
  // runs from 0.2 to 1, so 0.5 gives 0.6, and weight -1 is clamped to 0 and leaves 0.2.
  const std::vector<Case> cases = {
      {VibrationContinuousType::HoldButton, 0.4f, 0.0f, 0.5f, 0.4f, 0.25f},
      {VibrationContinuousType::HoldButton, 0.4f, 0.0f, 3.0f, 0.4f, 0.5f},  // Lerp clamps
      {VibrationContinuousType::BoosterIncrease, 0.2f, 0.0f, 0.25f, 0.2f, 0.25f},
      {VibrationContinuousType::BoosterDecrease, 0.2f, 1.0f, 0.25f, 0.2f, 0.75f},
      {VibrationContinuousType::Overheat, 0.2f, 1.0f, 0.5f, 0.6f, 1.0f},
      {VibrationContinuousType::Overheat, 0.2f, 1.0f, -1.0f, 0.2f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    manager->PlayLinear(c.type);
    EXPECT_FLOAT_EQ(haptics().lastRequest().amplitude, c.startAmplitude);
    EXPECT_FLOAT_EQ(haptics().lastRequest().frequencyShift, c.startShift);
    manager->SetWeight(c.type, c.weight);
    // The manager's own values are checked first, then the request it passed on, since a retune
    // must update both.
    EXPECT_FLOAT_EQ(manager->continuousAmplitude(), c.amplitude);
    EXPECT_FLOAT_EQ(manager->continuousFrequency(), c.shift);
    EXPECT_FLOAT_EQ(haptics().lastRequest().amplitude, c.amplitude) << "applied to the running vibration";
    EXPECT_FLOAT_EQ(haptics().lastRequest().frequencyShift, c.shift);
    manager->Stop();
  }
}

// A linear vibration has no end time of its own. Reaching weight 1 marks it finished, but the stop
// and the completion come with the next frame, so it is still playing right after SetWeight.
TEST_F(VibrationManagerTest, WeightOneEndsALinearVibrationOnTheNextFrameWithItsCompletion) {
  int completions = 0;
  manager->PlayLinear(VibrationContinuousType::HoldButton, [&] { ++completions; });
  Frames(5);
  EXPECT_TRUE(haptics().playing()) << "open-ended until the weight says otherwise";
  manager->SetWeight(VibrationContinuousType::HoldButton, 1.0f);
  EXPECT_TRUE(haptics().playing());
  Frames(1);
  EXPECT_FALSE(haptics().playing());
  EXPECT_EQ(completions, 1);

  // LerpWeight drives it to the same end over its duration.
  manager->PlayLinear(VibrationContinuousType::HoldButton, [&] { ++completions; });
  manager->LerpWeight(VibrationContinuousType::HoldButton, 0.5f);
  // At 0.3 s of 0.5 s the weight is still below 1. The further 0.4 s takes it to 0.7 s, past the
  // end.
  Seconds(0.3);
  EXPECT_TRUE(haptics().playing());
  Seconds(0.4);
  EXPECT_FALSE(haptics().playing());
  EXPECT_EQ(completions, 2);
}

// The first half lets the vibration run out normally, 0.4 s being before its 0.5 s and 0.6 s
// after. The second half passes an owner and destroys it on the way.
TEST_F(VibrationManagerTest, ATimedVibrationEndsAfterItsSecondsAndSkipsTheCompletionOfADeadOwner) {
  int completions = 0;
  manager->PlayDurationBased(VibrationContinuousType::Overheat, 0.5f, [&] { ++completions; });
  Seconds(0.4);
  EXPECT_TRUE(haptics().playing());
  Seconds(0.2);
  EXPECT_FALSE(haptics().playing());
  EXPECT_EQ(completions, 1);

  engine::GameObject* holdButton = world.CreateObject("HoldButton");
  // With an owner given, the completion depends on that object still being alive. The vibration
  // itself must end all the same, so a dead owner cannot leave the motors running.
  manager->PlayDurationBased(
      VibrationContinuousType::Overheat, 0.5f, [&] { ++completions; }, holdButton);
  world.Destroy(holdButton);
  Seconds(1.0);
  EXPECT_FALSE(haptics().playing());
  EXPECT_EQ(completions, 1) << "the owner died before the end";
}

// Covers the lookup by type: a type with two clips, a type with none, and a preset, which needs no
// clip.
TEST_F(VibrationManagerTest, OneShotsPlayTheFirstClipOfTheirTypeAndAMissingClipIsLogged) {
  manager->PlaySingle(VibrationSingleType::LiftOff);
  EXPECT_EQ(haptics().lastRequest().clipName, "lift_off_rumble");
  EXPECT_EQ(haptics().fallbackPreset(), platform::HapticPreset::LightImpact);

  // Nothing may reach the haptics for a type without a clip, so besides the log line the last
  // request has to be the lift-off one still.
  engine::LogCapture log;
  manager->PlaySingle(VibrationSingleType::Landing);
  EXPECT_TRUE(log.Contains("no clip"));
  EXPECT_EQ(haptics().lastRequest().clipName, "lift_off_rumble") << "nothing new played";

  manager->PlayPreset(VibrationPresetType::BoosterStutter);
  EXPECT_EQ(haptics().lastRequest().preset, platform::HapticPreset::HeavyImpact);
}

TEST_F(VibrationManagerTest, RequestsRumbleAConnectedControllerAndAreLoggedWithoutOne) {
  engine::LogCapture log;
  manager->PlayPreset(VibrationPresetType::Boost);
  EXPECT_TRUE(log.Contains("no controller"));

  // Connected only now, so the preset above had no device to reach. From here on each rumble and
  // stop is recorded in the fixture.
  haptics().SetDevice(std::make_unique<FakeController>(&calls, &stops));
  manager->PlayLinear(VibrationContinuousType::HoldButton);
  ASSERT_FALSE(calls.empty());
  float low = 0.0f, high = 0.0f;
  // Works out the expected motor strengths from HoldButton's starting amplitude 0.4 and shift 0
  // with the haptics' own mapping, so a change to that mapping does not break this test.
  platform::Haptics::MotorsFor(0.4f, 0.0f, low, high);
  EXPECT_FLOAT_EQ(calls.back().low, low);
  EXPECT_FLOAT_EQ(calls.back().high, high);
  // An open-ended vibration still needs a length for the motors, and Duration is the one it is
  // sent with.
  EXPECT_FLOAT_EQ(calls.back().seconds, VibrationManager::Duration);

  const size_t before = calls.size();
  // Weight 1 raises the shift from 0 to 0.5 while the amplitude stays at 0.4, so the stronger high
  // motor is due to the shift alone. It also finishes the vibration, which brings the stop checked
  // after the next frame.
  manager->SetWeight(VibrationContinuousType::HoldButton, 1.0f);
  EXPECT_GT(calls.size(), before) << "a retune reaches the motors";
  EXPECT_GT(calls.back().high, high) << "a higher shift leans on the high motor";
  Frames(1);
  EXPECT_GE(stops, 1);
}

// The unknown type Crash is dropped, so Success becomes the second clip. The two known entries are
// kept with their values brought into range: amplitude 2.0 becomes 1.0 and -1 seconds becomes 0.
TEST_F(VibrationManagerTest, ClipFileTakesKnownTypesAndReportsTheRest) {
  engine::DataFile file = engine::DataFile::FromText("haptics.json", R"({"clips": [
      {"type": "Landing", "name": "thud", "amplitude": 2.0, "sharpness": 0.1, "seconds": 0.3},
      {"type": "Crash", "name": "boom"},
      {"type": "Success", "name": "buzz", "seconds": -1}
  ]})");
  auto clips = VibrationManager::LoadClips(file);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].type, VibrationSingleType::Landing);
  EXPECT_FLOAT_EQ(clips[0].clip.amplitude, 1.0f) << "clamped";
  EXPECT_FLOAT_EQ(clips[1].clip.seconds, 0.0f);
  EXPECT_EQ(file.errors().size(), 2u);

  // The other overload takes a path and reports into a DataCheck. The shipped file must load
  // without errors, and a clip added there changes the count of 3.
  engine::DataCheck check;
  EXPECT_EQ(
      VibrationManager::LoadClips(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets/haptics.json", &check).size(), 3u);
  EXPECT_TRUE(check.ok());
}

// Destroys the manager in the middle of a vibration, when it has both a subscription and a running
// rumble to give up.
TEST_F(VibrationManagerTest, ADestroyedManagerLeavesNoHandlerAndNoRumble) {
  // Taken after the fixture has created the manager, so its handler is included. Others may be
  // subscribed too, which is why one fewer is expected and not zero.
  const int before = Quillmark::Core::EventManager::OnSettingsElementStateChanged.HandlerCount();
  manager->PlayLinear(VibrationContinuousType::HoldButton);
  world.Destroy(manager->gameObject());
  Frames(1);
  EXPECT_EQ(Quillmark::Core::EventManager::OnSettingsElementStateChanged.HandlerCount(), before - 1);
  EXPECT_FALSE(haptics().playing());
}

}  // namespace
