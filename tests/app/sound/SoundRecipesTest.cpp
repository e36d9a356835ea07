// Reading the sound recipes: note names, pattern voices, and every bad entry named by its field.
#include <gtest/gtest.h>

#include "app/sound/SoundRecipes.h"
#include "engine/DataAsset.h"

using app::sound::Note;
using app::sound::SoundRecipes;

namespace {

// Feeds text to the recipe parser at three levels: single note names, one voice of a pattern, and
// a whole table. ParseNote answers with a flag and a pitch, while ParseVoice returns the notes and
// reports the length in beats and an error text through its arguments. Load gathers every fault in
// the data file and keeps what is usable. The cases are tables, so a new spelling or fault is one
// more row.
TEST(SoundRecipesTest, NoteNamesGiveEqualTemperedPitches) {
  struct Case {
    const char* text;
    bool ok;
    float hz;
  };
  // The minus in "C-1" belongs to the octave. "Cb4" keeps the octave number of its letter yet
  // sounds as B3, 246.942 Hz. Octaves outside the accepted range, as in "A10" and "A-2", are
  // refused, and so are lowercase letters.
  const std::vector<Case> cases = {
      {"A4", true, 440.0f},  {"C4", true, 261.626f}, {"C#5", true, 554.365f}, {"Db5", true, 554.365f},
      {"B3", true, 246.942f}, {"C-1", true, 8.176f},  {"G9", true, 12543.85f}, {"Cb4", true, 246.942f},
      {"H4", false, 0},      {"A", false, 0},        {"A10", false, 0},       {"a4", false, 0},
      {"C#", false, 0},      {"A4x", false, 0},      {"", false, 0},          {"A-2", false, 0},
  };
  for (const Case& c : cases) {
    float hz = -1.0f;
    EXPECT_EQ(SoundRecipes::ParseNote(c.text, hz), c.ok) << c.text;
    if (c.ok) {
      // The tolerance grows with the pitch: 0.044 Hz at 440 Hz, about 1.25 Hz at G9.
      EXPECT_NEAR(hz, c.hz, c.hz * 1e-4f) << c.text;
    }
  }
}

TEST(SoundRecipesTest, VoicesPlaceNotesRestsChordsAndRepeatsOnTheBeat) {
  struct Case {
    const char* text;
    float beats;
    std::vector<float> starts;  // beat of each sounding note
    std::vector<size_t> voices; // pitches of each note
  };
  // A token lasts one beat unless ":" gives a length, and "*" repeats it. In "-:1 x:2*3 x:1" the
  // rest fills beat 0, the hits start at 1, 3 and 5, the last one at 7, and the voice ends at 8.
  // Rests move the beat on without producing a note, so "-:4" is four beats long with an empty
  // list and no error.
  const std::vector<Case> cases = {
      {"C4 D4:2", 3, {0, 1}, {1, 1}},
      {"- C4", 2, {1}, {1}},
      {"C4+E4+G4:4", 4, {0}, {3}},
      {"x:0.5*4", 2, {0, 0.5f, 1, 1.5f}, {1, 1, 1, 1}},
      {"-:1 x:2*3 x:1", 8, {1, 3, 5, 7}, {1, 1, 1, 1}},
      {"  C4   -:3 ", 4, {0}, {1}},
      {"-:4", 4, {}, {}},
  };
  for (const Case& c : cases) {
    std::string error;
    float beats = 0;
    const std::vector<Note> notes = SoundRecipes::ParseVoice(c.text, 100.0f, beats, error);
    EXPECT_EQ(error, "") << c.text;
    EXPECT_FLOAT_EQ(beats, c.beats) << c.text;
    ASSERT_EQ(notes.size(), c.starts.size()) << c.text;
    for (size_t i = 0; i < notes.size(); ++i) {
      EXPECT_FLOAT_EQ(notes[i].beat, c.starts[i]) << c.text;
      EXPECT_EQ(notes[i].frequencies.size(), c.voices[i]) << c.text;
    }
  }
}

TEST(SoundRecipesTest, BadVoiceTokensAreNamed) {
  for (const char* text : {"Q4", "C4:0", "C4:abc", "C4:-1", "C4*0", "C4*x", "C4+Z9", "x"}) {
    std::string error;
    float beats = 0;
    // "x" is a valid token when the voice has a hit pitch, so it is given 0 to make it fail. The
    // other tokens get 100, which leaves the token itself as the only cause.
    const float hit = std::string(text) == "x" ? 0.0f : 100.0f;
    EXPECT_TRUE(SoundRecipes::ParseVoice(text, hit, beats, error).empty()) << text;
    EXPECT_NE(error, "") << text;
  }
}

TEST(SoundRecipesTest, EachFaultyEntryIsReportedWithItsFieldAndTheRestStillLoads) {
  engine::DataFile f = engine::DataFile::FromText("audio.json", R"({
    "effects": {
      "merge": {"parts": [{"wave": "sine", "note": "E5", "duration": 0.1},
                          {"wave": "hum", "duration": 0.1}]},
      "sell": {"parts": [{"wave": "sine", "note": "Z5", "duration": 0.1}]},
      "swap": {"parts": [{"wave": "sine", "notes": "G5 D5", "step": 0.05, "duration": 20}]}
    },
    "music": [
      {"name": "ok", "bpm": 120, "instruments": {"lead": {"wave": "triangle"}},
       "patterns": {"a": {"lead": "C5 D5"}}, "order": ["a", "a"]},
      {"name": "bad", "bpm": 120, "instruments": {"lead": {"wave": "triangle"}},
       "patterns": {"a": {"drums": "x"}}, "order": ["b"]}
    ]})");
  const SoundRecipes r = SoundRecipes::Load(f);
  // The whole list is compared, so the order of reports matters too. Indexes count from 0. One
  // fault can bring a second: "sell" loses its only part and is then reported as having no usable
  // parts. Clips that are absent from the table altogether are not reported by Load.
  const std::vector<std::string> expected = {
      "audio.json: /effects/merge/parts/1/wave: unknown wave 'hum' (sine, square, triangle, saw or noise)",
      "audio.json: /effects/sell/parts/0/note: not a note: 'Z5' (e.g. A4, C#5, Db3)",
      "audio.json: /effects/sell/parts: no usable parts",
      "audio.json: /effects/swap/parts/0/duration: must be between 0.001000 and 10.000000",
      "audio.json: /effects/swap/parts: no usable parts",
      "audio.json: /music/1/patterns/a/drums: no instrument called 'drums'",
      "audio.json: /music/1/patterns/a: has no notes",
      "audio.json: /music/1/order/0: no pattern called 'b'",
      "audio.json: /music/1/order: plays nothing",
  };
  EXPECT_EQ(f.errors(), expected);
  ASSERT_EQ(r.effects.size(), 1u);
  EXPECT_EQ(r.effects[0].name, "merge");
  EXPECT_EQ(r.effects[0].parts.size(), 1u);
  ASSERT_EQ(r.music.size(), 1u);
  EXPECT_FLOAT_EQ(r.music[0].Seconds(), 2.0f) << "two beats, twice, at 120 bpm";
}

}  // namespace
