// The playlist: a seeded random first track, then each track in turn, every one moving on after
// its own length.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/Random.h"

using Quillmark::AudioManager;

namespace {

class AudioManagerPlaylistTest : public AudioFixture {};

// Steps frame by frame and records when the index moves, then checks those times against the
// running sum of the track lengths.
TEST_F(AudioManagerPlaylistTest, EachTrackPlaysForItsOwnLengthThenTheNextStarts) {
  const std::vector<double> lengths = {1.0, 2.5, 0.5};
  AudioManager& audio = Install(TestClips(lengths));
  // A second generator with the fixture's seed repeats the manager's first draw. The match holds
  // only while nothing else draws from the game's generator before the first track is picked.
  engine::Random expected(kSeed);
  const int first = expected.Range(0, 3);
  ASSERT_EQ(audio.randomIndex, first);
  ASSERT_TRUE(audio.musicSource->isPlaying());

  // Record when each change happens and check it against the length of the track before it.
  struct Change {
    double at;
    int index;
  };
  std::vector<Change> changes;
  int current = audio.randomIndex;
  const double start = clock->Seconds();
  // Five changes go past the end of the three tracks and take at most 7.5 s. The 20 s limit ends
  // the loop if the playlist gets stuck.
  while (changes.size() < 5 && clock->Seconds() - start < 20.0) {
    Frame();
    if (audio.randomIndex != current) {
      current = audio.randomIndex;
      changes.push_back({clock->Seconds() - start, current});
      EXPECT_FLOAT_EQ(audio.duration, static_cast<float>(lengths[static_cast<size_t>(current)]))
          << "duration follows the track now playing";
      EXPECT_TRUE(audio.musicSource->isPlaying());
    }
  }
  ASSERT_EQ(changes.size(), 5u);
  double due = 0.0;
  int index = first;
  for (const Change& c : changes) {
    // Starting on track 1, the changes are due at 2.5 s to track 2, 3.0 s to track 0 and 4.0 s to
    // track 1. The sum runs on while the tolerance stays at one frame, so lateness may not build
    // up.
    due += lengths[static_cast<size_t>(index)];
    index = (index + 1) % 3;
    EXPECT_EQ(c.index, index);
    EXPECT_NEAR(c.at, due, kFrame + 1e-6) << "track " << c.index;
  }
}

TEST_F(AudioManagerPlaylistTest, NextPlayWrapsAndAnEmptyPlaylistStaysQuiet) {
  AudioManager& audio = Install(TestClips({1.0, 1.0}));
  audio.randomIndex = 1;
  audio.NextPlay();
  EXPECT_EQ(audio.randomIndex, 0);

  // Removes the first manager, so that voices() below counts only what the empty playlist plays.
  DestroyScene();
  AudioManager& quiet = Install(TestClips({}));
  Run(1.0);
  EXPECT_FALSE(quiet.musicSource->isPlaying());
  EXPECT_EQ(voices(), 0);
}

TEST_F(AudioManagerPlaylistTest, MusicOffKeepsThePlaylistGoingAtZeroVolume) {
  musicSetting().currentValue = false;
  AudioManager& audio = Install(TestClips({0.5, 0.5}));
  const int first = audio.randomIndex;
  // Just past one 0.5 s track. With two tracks, a run beyond 1.0 s would bring the index back to
  // the first and hide the change.
  Run(0.6);
  EXPECT_NE(audio.randomIndex, first);
  EXPECT_TRUE(audio.musicSource->isPlaying());
  EXPECT_EQ(audio.musicSource->volume, 0.0f);
}

}  // namespace
