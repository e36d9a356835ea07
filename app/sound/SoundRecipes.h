#pragma once
// How each of the game's sounds is made, read from assets/audio.json: an effect is a few synth
// tones (or quick runs of notes) laid at offsets; a music track is a tempo, a few instruments and
// note patterns played in an order. Plain data, loaded once at start-up and dropped when the
// sound bank has rendered it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {
class DataFile;
}

namespace app::sound {

// One layer of an effect. With `notes` empty it is the single `tone` starting at `at`; otherwise
// one copy of `tone` per note, the n-th starting at at + n * step (an arpeggio or a jingle).
struct EffectPart {
  engine::Tone tone;
  std::vector<float> notes;  // Hz
  float step = 0.0f;         // seconds between notes
  float at = 0.0f;           // seconds from the start of the clip
};

struct EffectRecipe {
  std::string name;
  std::vector<EffectPart> parts;
  // Seconds of the end blended over the start, so a looped clip joins without a click. The clip
  // comes out that much shorter than its parts.
  float loopCrossfade = 0.0f;
};

// A voice of a music track. Envelope times are seconds, as for the synth.
struct Instrument {
  std::string name;
  engine::Waveform wave = engine::Waveform::Triangle;
  float volume = 0.3f;
  float duty = 0.5f;
  engine::Envelope envelope;
  float legato = 0.9f;        // share of a note's beats that it sounds, release included
  float hitFrequency = 0.0f;  // Hz of an "x" hit (drums); for noise, its grain rate
  float sweep = 1.0f;         // end pitch as a multiple of the start pitch (a kick falls)
  uint32_t seed = 1;          // noise only
};

struct Note {
  float beat = 0.0f;   // start, in beats from the start of the pattern
  float beats = 1.0f;  // length in beats
  std::vector<float> frequencies;  // Hz; several for a chord
};

struct Pattern {
  std::string name;
  float beats = 0.0f;  // the longest voice
  std::vector<std::vector<Note>> voices;  // per instrument, in the track's instrument order
};

struct MusicRecipe {
  std::string name;
  float bpm = 120.0f;
  std::vector<Instrument> instruments;
  std::vector<Pattern> patterns;
  std::vector<int> order;  // indices into patterns

  float SecondsPerBeat() const { return 60.0f / bpm; }
  float Seconds() const;
};

struct SoundRecipes {
  std::vector<EffectRecipe> effects;
  std::vector<MusicRecipe> music;

  // Reads "effects" (name -> recipe) and "music" (a list of tracks). Every problem is recorded
  // in `file` with its field; a faulty tone, note or track is left out and loading goes on.
  static SoundRecipes Load(engine::DataFile& file);

  // "A4" -> 440 Hz; "C#5", "Db5", "C-1". False for anything else.
  static bool ParseNote(std::string_view text, float& hz);
  // One pattern voice: tokens "PITCH[:BEATS]" separated by spaces, where PITCH is a note, a chord
  // "C4+E4+G4", "x" (the instrument's hit) or "-" (a rest); BEATS defaults to 1; a trailing
  // "*N" repeats the token N times ("x:0.5*8" is a bar of eighths). On a bad token
  // `error` names it and the result is empty. `beats` is the voice's length, rests included.
  static std::vector<Note> ParseVoice(std::string_view text, float hitFrequency, float& beats, std::string& error);
};

}  // namespace app::sound
