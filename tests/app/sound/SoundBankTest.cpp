// The shipped clip table: it loads clean, every clip the game plays is there and audible, the
// looped ones join without a click, the music is long enough to be music, and rendering is
// repeatable.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "app/sound/MusicComposer.h"
#include "app/sound/SoundBank.h"
#include "engine/DataAsset.h"
#include "engine/Log.h"

using app::sound::SoundBank;
using Quillmark::AudioClipCatalogue;

namespace {

// Loads the shipped sound table and checks the clips rendered from it by measuring their samples.
// Most tests take the catalogue from Shipped() and walk AudioClipCatalogue::Fields(), so a clip
// added to the fields is covered without touching the loops. Two tests step outside the shared
// catalogue: one renders the table again to compare the results, and one reads a small faulty
// table from text. The last builds a recipe by hand to check the arithmetic of its length.
const std::filesystem::path kAssets = std::filesystem::path(ROCKET_SOURCE_DIR) / "assets";

// The largest sample regardless of sign: samples 0.5 and -0.8 give 0.8. A silent clip gives
// exactly 0, which the missing-recipe test relies on.
float Peak(const engine::AudioClip& c) {
  float p = 0.0f;
  for (float s : c.samples()) p = std::max(p, std::abs(s));
  return p;
}

class SoundBankTest : public ::testing::Test {
 protected:
  // Rendered once for the whole suite, as the game does once per run.
  static std::shared_ptr<const AudioClipCatalogue> Shipped() { return SoundBank::ForAssets(kAssets); }
};

TEST_F(SoundBankTest, TheShippedTableLoadsWithoutAProblem) {
  engine::DataFile file(kAssets / SoundBank::kFileName);
  const app::sound::SoundRecipes recipes = SoundBank::Read(file);
  EXPECT_TRUE(file.ok());
  // Read collects problems in the file object, so each one is listed as its own failure and a
  // broken table shows all its faults in one run.
  for (const std::string& e : file.errors()) ADD_FAILURE() << e;
  EXPECT_EQ(recipes.effects.size(), AudioClipCatalogue::Fields().size());
  engine::DataCheck check;
  SoundBank::Check(kAssets, check);
  EXPECT_TRUE(check.ok());
}

TEST_F(SoundBankTest, EveryClipIsAudibleAndNoTwoSoundAlike) {
  const AudioClipCatalogue& c = *Shipped();
  std::vector<const engine::AudioClip*> all;
  for (const auto& f : AudioClipCatalogue::Fields()) {
    // f.clip is a pointer to member, so this picks the field of the catalogue that the entry
    // describes.
    const engine::AudioClip* clip = (c.*f.clip).get();
    ASSERT_NE(clip, nullptr) << f.name;
    EXPECT_EQ(clip->name(), f.name);
    EXPECT_GT(Peak(*clip), 0.1f) << f.name;
    EXPECT_LE(Peak(*clip), 1.0f) << f.name;
    EXPECT_GE(clip->length(), 0.04f) << f.name;
    EXPECT_LE(clip->length(), 2.0f) << f.name << ": effects stay short";
    all.push_back(clip);
  }
  // Each pair is compared once: three clips give 0-1, 0-2 and 1-2. Only identical sample lists
  // fail, which catches a recipe copied under a second name.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_NE(all[i]->samples(), all[j]->samples()) << all[i]->name() << " and " << all[j]->name();
}

TEST_F(SoundBankTest, LoopedClipsJoinNoHarderThanTheyMoveInside) {
  const AudioClipCatalogue& c = *Shipped();
  for (const auto& f : AudioClipCatalogue::Fields()) {
    if (!f.loops) continue;
    const std::vector<float>& s = (c.*f.clip)->samples();
    float inside = 0.0f;
    // The largest step between neighbouring samples sets the limit for the jump from the last
    // sample back to the first. Samples 0, 0.2, 0.1 move by up to 0.2 inside and by 0.1 at the
    // join, so they pass.
    for (size_t i = 1; i < s.size(); ++i) inside = std::max(inside, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), inside) << f.name;
  }
}

TEST_F(SoundBankTest, AtLeastTwoDistinctTracksOfAFewToThirtySeconds) {
  const AudioClipCatalogue& c = *Shipped();
  ASSERT_GE(c.music.size(), 2u);
  for (const auto& track : c.music) {
    EXPECT_GE(track->length(), 3.0f) << track->name();
    EXPECT_LE(track->length(), 32.0f) << track->name();
    EXPECT_NEAR(Peak(*track), app::sound::MusicComposer::kPeak, 1e-4f) << track->name();
  }
  // The first two tracks are told apart by length alone, so giving them equal lengths fails here
  // even when their notes differ.
  EXPECT_NE(c.music[0]->length(), c.music[1]->length());
}

TEST_F(SoundBankTest, RenderingIsRepeatableAndTracksLastExactlyTheirBeats) {
  engine::DataFile file(kAssets / SoundBank::kFileName);
  const app::sound::SoundRecipes recipes = SoundBank::Read(file);
  // A second rendering beside the shared one. Samples are compared exactly, so noise that is not
  // repeatable or state carried from one rendering to the next would show up here.
  const AudioClipCatalogue again = SoundBank::Render(recipes);
  const AudioClipCatalogue& shipped = *Shipped();
  for (const auto& f : AudioClipCatalogue::Fields())
    EXPECT_EQ((again.*f.clip)->samples(), (shipped.*f.clip)->samples()) << f.name;
  ASSERT_EQ(again.music.size(), recipes.music.size());
  for (size_t i = 0; i < recipes.music.size(); ++i) {
    EXPECT_EQ(again.music[i]->samples(), shipped.music[i]->samples());
    // The tolerance is one sample at 44100 Hz, since a track's length in beats need not fall on a
    // whole sample.
    EXPECT_NEAR(again.music[i]->length(), recipes.music[i].Seconds(), 1.0 / 44100);
  }
}

TEST_F(SoundBankTest, AClipWithoutARecipePlaysAsSilenceAndIsReported) {
  // Three faults beside one good entry: "moo" is no clip of the game, "sell" has no recipe, and
  // the music list is empty. "merge" must still render.
  engine::DataFile file = engine::DataFile::FromText("audio.json", R"({
    "effects": {"merge": {"parts": [{"wave": "sine", "note": "E5", "duration": 0.1}]},
                "moo": {"parts": [{"wave": "sine", "note": "E2", "duration": 0.1}]}},
    "music": []})");
  const app::sound::SoundRecipes recipes = SoundBank::Read(file);
  EXPECT_NE(std::find(file.errors().begin(), file.errors().end(), "audio.json: /effects/moo: not a clip the game plays"),
            file.errors().end());
  EXPECT_NE(std::find(file.errors().begin(), file.errors().end(), "audio.json: /effects: no recipe for 'sell'"),
            file.errors().end());
  EXPECT_NE(std::find(file.errors().begin(), file.errors().end(), "audio.json: /music: no music tracks"),
            file.errors().end());

  // Capture starts after Read has finished, so the line about 'sell' found below was logged by
  // Render.
  engine::LogCapture log;
  const AudioClipCatalogue c = SoundBank::Render(recipes);
  EXPECT_GT(Peak(*c.merge), 0.1f);
  ASSERT_TRUE(c.sell);
  EXPECT_EQ(Peak(*c.sell), 0.0f);
  EXPECT_TRUE(log.Contains("no recipe for 'sell'"));
  EXPECT_TRUE(c.music.empty());
}

TEST_F(SoundBankTest, ArpeggiosKeepTheirSweepAndLoopsAreShortenedByTheirCrossfade) {
  app::sound::EffectRecipe r;
  r.name = "test";
  app::sound::EffectPart part;
  part.tone.wave = engine::Waveform::Sine;
  part.tone.frequency = 440.0f;
  part.tone.duration = 0.2f;
  part.notes = {440.0f, 880.0f};
  part.step = 0.1f;
  r.parts.push_back(part);
  EXPECT_NEAR(SoundBank::RenderEffect(r)->length(), 0.3f, 1e-4f) << "second note starts at 0.1 s";
  // The crossfade is taken off the total: 0.3 s less 0.05 s leaves 0.25 s.
  r.loopCrossfade = 0.05f;
  EXPECT_NEAR(SoundBank::RenderEffect(r)->length(), 0.25f, 1e-4f);
}

}  // namespace
