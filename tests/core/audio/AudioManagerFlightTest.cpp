// The rocket sounds: lift-off, the flight hum and its boost volume, the overheat alarm, muting
// at the level's end; only the player's rocket counts; and the speed-arc handler that lift-off
// adds stays single however many levels are played.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "core/EventManager.h"
#include "core/RemoteVariableSO.h"

using Quillmark::AudioManager;
using Quillmark::Core::EventManager;

namespace {

class AudioManagerFlightTest : public AudioFixture {
 protected:
  // Built by a lambda called on the spot, because the name and the default are set by assignment.
  // Tests hand its address to the manager, and the arc test rewrites the default before each
  // install.
  Quillmark::Core::RemoteBoolSO arcOn = [] {
    Quillmark::Core::RemoteBoolSO v;
    v.name = "isSpeedArcOn";
    v.defaultValue = true;
    return v;
  }();
  FakeRockets rockets;
};

// The rival lifts off first, while the hum has not started yet, so a hum heard at that point could
// only come from the wrong rocket.
TEST_F(AudioManagerFlightTest, LiftOffPlaysTheLiftOffSoundAndTheHumOnlyForThePlayersRocket) {
  AudioManager& audio = Install();
  rockets.Wire(audio);
  // Starting a game mutes the hum. That makes the later unmuted checks meaningful: lift-off itself
  // has to undo the mute.
  EventManager::OnGameStarted.Raise();
  EXPECT_TRUE(audio.boosterSource->mute);

  EventManager::OnLiftOff.Raise(rockets.rival());
  EXPECT_FALSE(audio.boosterSource->isPlaying()) << "the rival's lift-off is not ours to voice";

  EventManager::OnLiftOff.Raise(rockets.player());
  // Source changes reach the backend's voices during a frame, so VoicesAt below needs one to pass
  // first.
  Frame();
  EXPECT_TRUE(audio.boosterSource->isPlaying());
  EXPECT_FALSE(audio.boosterSource->mute);
  EXPECT_FALSE(audio.highTempSource->mute);
  EXPECT_EQ(audio.boosterSource->clip, audio.clips.fly);
  EXPECT_TRUE(audio.boosterSource->loop);
  EXPECT_FLOAT_EQ(audio.boosterSource->volume, AudioManager::kBoosterVolume);
  // The hum plays at kBoosterVolume and the music at kMusicVolume, so counting the voices at 1.0
  // picks out the one-shot alone.
  EXPECT_EQ(VoicesAt(1.0f), 1) << "the lift-off one-shot at full volume";
}

// Plays a fixed run of boost events, in which each step depends on the boost state left by the
// steps before it.
TEST_F(AudioManagerFlightTest, BoostChangesTheHumVolumeOncePerChangeAndIgnoresTheRival) {
  AudioManager& audio = Install();
  rockets.Wire(audio);
  EventManager::OnLiftOff.Raise(rockets.player());
  struct Step {
    bool boosting;
    bool players;
    float volumeAfter;
  };
  // volumeAfter is compared only for the steps that change something; the others must leave the
  // marker volume alone.
  const std::vector<Step> steps = {
      {true, false, 0.5f},  // rival boosts: nothing
      {true, true, 1.0f},
      {true, true, 1.0f},  // boost on again: no change
      {false, false, 1.0f},
      {false, true, 0.5f},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    audio.boosterSource->volume = 0.7f;  // a marker: only a real change overwrites it
    EventManager::OnBoost.Raise(steps[i].boosting, steps[i].players ? rockets.player() : rockets.rival());
    // Step 1 turns the player's boost on and step 4 turns it off. Steps 0 and 3 belong to the
    // rival, and step 2 repeats a state that already holds.
    const bool changed = i == 1 || i == 4;
    EXPECT_FLOAT_EQ(audio.boosterSource->volume, changed ? steps[i].volumeAfter : 0.7f);
  }
}

// First follows the alarm through on and off for the player's rocket, then tries each way a flight
// can end from a freshly started flight.
TEST_F(AudioManagerFlightTest, OverheatAlarmFollowsTheAlertAndTheLevelEndMutesIt) {
  AudioManager& audio = Install();
  rockets.Wire(audio);
  EventManager::OnLiftOff.Raise(rockets.player());
  EventManager::OnHeatAlert.Raise(true, 3.0f, rockets.rival());
  EXPECT_FALSE(audio.highTempSource->isPlaying());
  EventManager::OnHeatAlert.Raise(true, 3.0f, rockets.player());
  EXPECT_TRUE(audio.highTempSource->isPlaying());
  EXPECT_TRUE(audio.highTempSource->loop);
  EventManager::OnHeatAlert.Raise(false, 0.0f, rockets.player());
  EXPECT_FALSE(audio.highTempSource->isPlaying());

  // Each way a flight ends mutes the hum and silences the alarm.
  struct End {
    const char* what;
    std::function<void()> raise;
    bool mutes;
  };
  // Running out of fuel counts only for the player's rocket, but the landing is raised with the
  // rival and still mutes: a landing ends the flight sounds whichever rocket it was.
  const std::vector<End> ends = {
      {"rival out of fuel", [&] { EventManager::OnFuelEmpty.Raise(rockets.rival()); }, false},
      {"player out of fuel", [&] { EventManager::OnFuelEmpty.Raise(rockets.player()); }, true},
      {"landed", [&] { EventManager::OnRocketLandedPlanet.Raise(rockets.rival(), 1); }, true},
      {"hit ground", [&] { EventManager::OnHitGround.Raise(rockets.player()); }, true},
      {"new level", [] { EventManager::OnGameStarted.Raise(); }, true},
  };
  for (const End& e : ends) {
    SCOPED_TRACE(e.what);
    // The case before may have left both sources muted. Lift-off unmutes them and the alert starts
    // the alarm again, so each case begins with both sounding.
    EventManager::OnLiftOff.Raise(rockets.player());
    EventManager::OnHeatAlert.Raise(true, 1.0f, rockets.player());
    e.raise();
    EXPECT_EQ(audio.boosterSource->mute, e.mutes);
    EXPECT_EQ(audio.highTempSource->mute, e.mutes);
    // The alarm is stopped as well as muted, so it does not come back by itself when the next
    // lift-off unmutes the source.
    EXPECT_EQ(audio.highTempSource->isPlaying(), !e.mutes);
  }
}

// Lift-off holds its sounds back only when the arc is on and the planet index is above 0.
// Otherwise the hum starts straight away.
TEST_F(AudioManagerFlightTest, WithTheSpeedArcBeyondTheFirstPlanetLiftOffWaitsForTheArc) {
  struct Case {
    bool arc;
    int planet;
    bool waits;
  };
  // With the arc off, planet 3 does not wait; with it on, planet 0 does not wait but planet 2
  // does.
  for (const Case c : {Case{false, 3, false}, Case{true, 0, false}, Case{true, 2, true}}) {
    SCOPED_TRACE("arc " + std::to_string(c.arc) + ", planet " + std::to_string(c.planet));
    arcOn.defaultValue = c.arc;
    AudioManager& audio = Install();
    rockets.Wire(audio);
    audio.isSpeedArcOn = &arcOn;
    audio.currentPlanetIndex = [p = c.planet] { return p; };
    EventManager::OnLiftOff.Raise(rockets.player());
    EXPECT_EQ(audio.boosterSource->isPlaying(), !c.waits);
    EventManager::OnSpeedArcClicked.Raise(1.2f);
    // In the waiting case this click is what starts the hum. In the other two the hum is already
    // running and must simply keep on.
    EXPECT_TRUE(audio.boosterSource->isPlaying());
    // Each case installs a manager of its own, so the old one has to go first, and its arc handler
    // with it.
    DestroyScene();
    EXPECT_EQ(EventManager::OnSpeedArcClicked.HandlerCount(), 0) << "removed with the manager";
  }
}

TEST_F(AudioManagerFlightTest, TheSpeedArcHandlerDoesNotPileUpAcrossLevels) {
  // Boot scene with the audio manager, then the same level scene loaded again and again, as
  // retries and continues do.
  engine::Ref<AudioManager> audio;
  // Scene 0 installs and wires the manager; scene 1 creates a bare object and installs nothing.
  // Any growth in the handler count therefore comes from the repeated lift-offs.
  world.SetBuildList({[&](engine::World&) {
                        audio = &Install();
                        audio->isSpeedArcOn = &arcOn;
                        audio->currentPlanetIndex = [] { return 1; };
                        rockets.Wire(*audio);
                      },
                      [](engine::World& w) { w.CreateObject("Level"); }});
  world.LoadScene(0);
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    world.LoadScene(1);
    Frame();
    ASSERT_TRUE(audio) << "the manager outlives the level scenes";
    EventManager::OnGameStarted.Raise();
    EventManager::OnLiftOff.Raise(rockets.player());
    // If each lift-off added a handler without removing the last, this would read 4 by level 4,
    // and one arc click would play four lift-off sounds.
    EXPECT_EQ(EventManager::OnSpeedArcClicked.HandlerCount(), 1);
    EventManager::OnSpeedArcClicked.Raise(1.5f);
    Frame();
    EXPECT_EQ(VoicesAt(1.0f), 1) << "one lift-off sound per arc, not one per level played";
    // The test clips last 0.25 s, so one second is ample. A one-shot still sounding would be
    // counted in the next level's VoicesAt.
    Run(1.0);  // the lift-off sound runs out before the next level
  }
  EXPECT_EQ(EventManager::OnLiftOff.HandlerCount(), 1);
  EXPECT_EQ(EventManager::OnGameStarted.HandlerCount(), 1);
}

// The pitch rises by 0.015 every 0.5 s while the tone is held. Run lengths sit 0.1 s past a step,
// so frame rounding cannot change the number of steps.
TEST_F(AudioManagerFlightTest, HoldToneClimbsInStepsAndASecondHoldRestartsItWithOneClimb) {
  AudioManager& audio = Install();
  audio.SetProgressiveBarSound(true, 1.0f);
  EXPECT_TRUE(audio.progressiveBarSource->isPlaying());
  Run(1.6);  // three steps of 0.5 s
  // Steps at 0.5, 1.0 and 1.5 s take the pitch from 1.0 to 1.045.
  EXPECT_NEAR(audio.progressiveBarSource->pitch, 1.0f + 3 * 0.015f, 1e-5);

  audio.SetProgressiveBarSound(false, 1.0f);
  EXPECT_FALSE(audio.progressiveBarSource->isPlaying());
  Run(1.0);
  EXPECT_FLOAT_EQ(audio.progressiveBarSource->pitch, 1.0f) << "the climb stopped with the tone";

  audio.SetProgressiveBarSound(true, 1.0f);
  Run(1.1);  // two steps: a second climb left running would make it four
  // Steps at 0.5 and 1.0 s give 1.03; four steps would give 1.06.
  EXPECT_NEAR(audio.progressiveBarSource->pitch, 1.0f + 2 * 0.015f, 1e-5);
  // Asking for the tone while it sounds acts as a toggle, so passing true does not mean it will be
  // playing afterwards.
  audio.SetProgressiveBarSound(true, 1.0f);  // pressed while sounding: stops
  EXPECT_FALSE(audio.progressiveBarSource->isPlaying());
}

// A looped request takes over the effect source's clip and pitch, while a plain request plays on
// top of it. StopSound is what ends the loop.
TEST_F(AudioManagerFlightTest, LoopedEffectReplacesTheEffectClipAndStopSoundEndsIt) {
  AudioManager& audio = Install();
  audio.PlaySound(audio.clips.boostBar, 0.5f, 1.2f, true);
  EXPECT_TRUE(audio.effectSource->isPlaying());
  EXPECT_EQ(audio.effectSource->clip, audio.clips.boostBar);
  EXPECT_FLOAT_EQ(audio.effectSource->pitch, 1.2f);
  audio.PlaySound(audio.clips.merge, 1.0f);  // a one-shot overlaps the loop
  EXPECT_TRUE(audio.effectSource->isPlaying());
  audio.StopSound();
  EXPECT_FALSE(audio.effectSource->isPlaying());
}

}  // namespace
