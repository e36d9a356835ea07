/*
 * Reads effects and music tracks out of the sound data file into plain recipes, checking each
 * value on the way. Load walks both sections and hands every part and track to a reader that
 * records problems in the DataFile and carries on with a fallback, so one pass can report many
 * errors. Part and track readers compare the error count before and after, and give nothing back
 * if it grew. ParseNote and ParseVoice know nothing of the file: they report failure to their
 * caller, which adds the field. Within a track, instruments must be read before patterns and
 * patterns before the order, because the later ones refer to the earlier by index.
 */
#include "app/sound/SoundRecipes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/DataAsset.h"

namespace app::sound {

namespace {

using engine::DataFile;

std::optional<engine::Waveform> WaveNamed(std::string_view name) {
  if (name == "sine") return engine::Waveform::Sine;
  if (name == "square") return engine::Waveform::Square;
  if (name == "triangle") return engine::Waveform::Triangle;
  if (name == "saw") return engine::Waveform::Saw;
  if (name == "noise") return engine::Waveform::Noise;
  return std::nullopt;
}

// Optional number: the fallback when absent, an error (and the fallback) when of the wrong type.
float OptFloat(DataFile& f, const std::string& field, float fallback) {
  return f.Has(field) ? f.Float(field, fallback) : fallback;
}

// A value that must lie in [lo, hi]; out of range is one error and the nearest bound.
float Bounded(DataFile& f, const std::string& field, float value, float lo, float hi) {
  if (value >= lo && value <= hi) return value;
  f.AddError(field, "must be between " + std::to_string(lo) + " and " + std::to_string(hi));
  // NaN fails both comparisons above and would pass through clamp unchanged, so NaN and the
  // infinities are replaced by `lo` first.
  return std::clamp(std::isfinite(value) ? value : lo, lo, hi);
}

// An unknown name still yields a usable wave, so the fields after it get checked too; the recorded
// error is what makes the caller drop the part or track.
engine::Waveform ReadWave(DataFile& f, const std::string& base) {
  const std::string field = base + "/wave";
  const std::string name = f.String(field, "sine");
  if (auto w = WaveNamed(name)) return *w;
  f.AddError(field, "unknown wave '" + name + "' (sine, square, triangle, saw or noise)");
  return engine::Waveform::Sine;
}

// `e` comes in holding the defaults, and a stage the file leaves out keeps its value from there.
engine::Envelope ReadEnvelope(DataFile& f, const std::string& base, engine::Envelope e) {
  e.attack = Bounded(f, base + "/attack", OptFloat(f, base + "/attack", e.attack), 0.0f, 10.0f);
  e.decay = Bounded(f, base + "/decay", OptFloat(f, base + "/decay", e.decay), 0.0f, 10.0f);
  e.sustain = Bounded(f, base + "/sustain", OptFloat(f, base + "/sustain", e.sustain), 0.0f, 1.0f);
  e.release = Bounded(f, base + "/release", OptFloat(f, base + "/release", e.release), 0.0f, 10.0f);
  return e;
}

// A pitch given either as a note name or in Hz; `fallback` when neither is there.
float ReadPitch(DataFile& f, const std::string& base, const char* noteKey, const char* hzKey, float fallback) {
  const std::string noteField = base + "/" + noteKey;
  // The note name wins when both keys are present. A bad name gives the fallback at once and the
  // Hz key is not tried.
  if (f.Has(noteField)) {
    const std::string text = f.String(noteField);
    float hz = 0.0f;
    if (SoundRecipes::ParseNote(text, hz)) return hz;
    f.AddError(noteField, "not a note: '" + text + "' (e.g. A4, C#5, Db3)");
    return fallback;
  }
  const std::string hzField = base + "/" + hzKey;
  if (f.Has(hzField)) return Bounded(f, hzField, f.Float(hzField, fallback), 0.0f, 20000.0f);
  return fallback;
}

std::optional<EffectPart> ReadEffectPart(DataFile& f, const std::string& base) {
  // The error list belongs to the whole file, so only its growth from here on tells whether this
  // part is faulty.
  const size_t errorsBefore = f.errors().size();
  EffectPart part;
  engine::Tone& t = part.tone;
  t.wave = ReadWave(f, base);
  t.frequency = ReadPitch(f, base, "note", "frequency", 440.0f);
  t.endFrequency = ReadPitch(f, base, "endNote", "endFrequency", 0.0f);
  t.duration = Bounded(f, base + "/duration", f.Float(base + "/duration", 0.1f), 0.001f, engine::Synth::kMaxDuration);
  t.volume = Bounded(f, base + "/volume", OptFloat(f, base + "/volume", t.volume), 0.0f, 1.0f);
  t.duty = Bounded(f, base + "/duty", OptFloat(f, base + "/duty", t.duty), 0.01f, 0.99f);
  t.envelope = ReadEnvelope(f, base, t.envelope);
  // A negative seed becomes 0 before the cast; otherwise -1 would wrap round to 4294967295.
  if (f.Has(base + "/seed")) t.seed = static_cast<uint32_t>(std::max(0, f.Int(base + "/seed", 1)));
  part.at = Bounded(f, base + "/at", OptFloat(f, base + "/at", 0.0f), 0.0f, engine::Synth::kMaxDuration);
  if (f.Has(base + "/notes")) {
    const std::string field = base + "/notes";
    const std::string text = f.String(field);
    size_t pos = 0;
    while (pos < text.size()) {
      // At the last token find gives npos, which min turns into the text's size. For "C4 E4" the
      // tokens end at 2 and 5, and pos then becomes 6, which ends the loop. Doubled spaces give
      // empty tokens, which are skipped.
      const size_t end = std::min(text.find(' ', pos), text.size());
      const std::string_view token(text.data() + pos, end - pos);
      if (!token.empty()) {
        float hz = 0.0f;
        if (SoundRecipes::ParseNote(token, hz))
          part.notes.push_back(hz);
        else
          f.AddError(field, "not a note: '" + std::string(token) + "'");
      }
      pos = end + 1;
    }
    if (part.notes.empty()) f.AddError(field, "no notes");
    part.step = Bounded(f, base + "/step", f.Float(base + "/step", 0.1f), 0.0f, engine::Synth::kMaxDuration);
  }
  // Even an error that was patched with a fallback drops the part, so a returned part holds only
  // values that passed their checks.
  if (f.errors().size() != errorsBefore) return std::nullopt;
  return part;
}

// Unlike a part, an instrument is returned even when faulty. Its name can then still be found by
// the patterns, and its errors count against the track in ReadTrack.
Instrument ReadInstrument(DataFile& f, const std::string& name, const std::string& base) {
  Instrument in;
  in.name = name;
  in.wave = ReadWave(f, base);
  in.volume = Bounded(f, base + "/volume", OptFloat(f, base + "/volume", in.volume), 0.0f, 1.0f);
  in.duty = Bounded(f, base + "/duty", OptFloat(f, base + "/duty", in.duty), 0.01f, 0.99f);
  in.envelope = ReadEnvelope(f, base, in.envelope);
  in.legato = Bounded(f, base + "/legato", OptFloat(f, base + "/legato", in.legato), 0.05f, 4.0f);
  in.hitFrequency = ReadPitch(f, base, "hitNote", "hitFrequency", 0.0f);
  in.sweep = Bounded(f, base + "/sweep", OptFloat(f, base + "/sweep", in.sweep), 0.01f, 100.0f);
  if (f.Has(base + "/seed")) in.seed = static_cast<uint32_t>(std::max(0, f.Int(base + "/seed", 1)));
  return in;
}

std::optional<MusicRecipe> ReadTrack(DataFile& f, const std::string& base) {
  const size_t errorsBefore = f.errors().size();
  MusicRecipe track;
  track.name = f.String(base + "/name", "track");
  track.bpm = Bounded(f, base + "/bpm", f.Float(base + "/bpm", 120.0f), 30.0f, 300.0f);
  for (auto& [name, field] : f.Members(base + "/instruments")) track.instruments.push_back(ReadInstrument(f, name, field));

  for (auto& [patternName, patternField] : f.Members(base + "/patterns")) {
    Pattern p;
    p.name = patternName;
    // One slot per instrument, so a voice's index is its instrument's index. An instrument the
    // pattern does not mention keeps an empty list.
    p.voices.resize(track.instruments.size());
    for (auto& [voiceName, voiceField] : f.Members(patternField)) {
      auto it = std::find_if(track.instruments.begin(), track.instruments.end(),
                             [&](const Instrument& i) { return i.name == voiceName; });
      if (it == track.instruments.end()) {
        f.AddError(voiceField, "no instrument called '" + voiceName + "'");
        continue;
      }
      std::string error;
      float beats = 0.0f;
      std::vector<Note> notes = SoundRecipes::ParseVoice(f.String(voiceField), it->hitFrequency, beats, error);
      if (!error.empty()) {
        f.AddError(voiceField, error);
        continue;
      }
      // The longest voice sets the pattern's length: voices of 3 and 4 beats make a pattern of 4.
      p.beats = std::max(p.beats, beats);
      p.voices[static_cast<size_t>(it - track.instruments.begin())] = std::move(notes);
    }
    // Rests count as beats, so a pattern of rests alone passes as a timed silence.
    if (p.beats <= 0.0f) f.AddError(patternField, "has no notes");
    // A faulty pattern is added as well, so that order entries naming it do not raise a second,
    // misleading error.
    track.patterns.push_back(std::move(p));
  }

  for (const std::string& field : f.Array(base + "/order")) {
    const std::string name = f.String(field);
    auto it = std::find_if(track.patterns.begin(), track.patterns.end(), [&](const Pattern& p) { return p.name == name; });
    if (it == track.patterns.end())
      f.AddError(field, "no pattern called '" + name + "'");
    else
      track.order.push_back(static_cast<int>(it - track.patterns.begin()));
  }
  if (track.order.empty()) f.AddError(base + "/order", "plays nothing");
  // One error anywhere in the track drops all of it, since its instruments, patterns and order
  // depend on each other.
  if (f.errors().size() != errorsBefore) return std::nullopt;
  return track;
}

}  // namespace

// A pattern counts once for each time it is played: order {0, 0, 1} with patterns of 4 beats is 12
// beats, or 6 seconds at 120 bpm. The indices are not checked here; ReadTrack stores only valid
// ones.
float MusicRecipe::Seconds() const {
  float beats = 0.0f;
  for (int i : order) beats += patterns[static_cast<size_t>(i)].beats;
  return beats * SecondsPerBeat();
}

bool SoundRecipes::ParseNote(std::string_view text, float& hz) {
  // Semitones above C, because octave numbers change at C and not at A.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2) return false;
  const char letter = text[0];
  if (letter < 'A' || letter > 'G') return false;
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  if (text[i] == '#') {
    ++semitone;
    ++i;
  } else if (text[i] == 'b') {
    --semitone;
    ++i;
  }
  int octave = 0;
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(first, last, octave);
  // The whole rest of the text must be the octave, so "A4x" and a bare "A#" fail. `hz` is left
  // untouched on failure.
  if (ec != std::errc() || ptr != last || octave < -1 || octave > 9) return false;
  // MIDI numbering: A4 is (4 + 1) * 12 + 9 = 69, the 440 Hz reference, and C4 is 60, about 261.6
  // Hz. Accidentals may cross the octave: Cb4 is 59, the same as B3.
  const int midi = (octave + 1) * 12 + semitone;
  hz = 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
  return true;
}

std::vector<Note> SoundRecipes::ParseVoice(std::string_view text, float hitFrequency, float& beats,
                                           std::string& error) {
  std::vector<Note> notes;
  float beat = 0.0f;
  beats = 0.0f;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(pos, end - pos);
    pos = end + 1;
    if (token.empty()) continue;

    int repeat = 1;
    // The repeat count is cut off before the length is read. In "C4:0.5*8" the length would
    // otherwise be "0.5*8", which fails the check that all of it was used.
    if (size_t star = token.find('*'); star != std::string_view::npos) {
      const std::string_view count = token.substr(star + 1);
      auto [ptr, ec] = std::from_chars(count.data(), count.data() + count.size(), repeat);
      if (ec != std::errc() || ptr != count.data() + count.size() || repeat < 1 || repeat > 256) {
        error = "bad repeat count in '" + std::string(token) + "'";
        return {};
      }
      token = token.substr(0, star);
    }
    float length = 1.0f;
    if (size_t colon = token.find(':'); colon != std::string_view::npos) {
      const std::string_view len = token.substr(colon + 1);
      auto [ptr, ec] = std::from_chars(len.data(), len.data() + len.size(), length);
      // Written as !(length > 0) so that "nan", which from_chars accepts, is refused too; "inf"
      // fails the upper limit.
      if (ec != std::errc() || ptr != len.data() + len.size() || !(length > 0.0f) || length > 64.0f) {
        error = "bad length in '" + std::string(token) + "'";
        return {};
      }
      token = token.substr(0, colon);
    }
    Note note{beat, length, {}};
    // Time moves on before the rest check, so a rest takes up its beats without adding a note.
    beat += length * static_cast<float>(repeat);
    if (token == "-") continue;
    if (token == "x") {
      if (hitFrequency <= 0.0f) {
        error = "'x' needs the instrument's hitNote or hitFrequency";
        return {};
      }
      note.frequencies.push_back(hitFrequency);
    } else {
      size_t start = 0;
      // The <= lets an empty last piece through to ParseNote, which refuses it. For "C4+" the
      // second round starts at 3, the token's size, and so the stray plus is an error.
      while (start <= token.size()) {
        size_t plus = token.find('+', start);
        if (plus == std::string_view::npos) plus = token.size();
        float hz = 0.0f;
        if (!ParseNote(token.substr(start, plus - start), hz)) {
          error = "not a note: '" + std::string(token) + "'";
          return {};
        }
        note.frequencies.push_back(hz);
        start = plus + 1;
      }
    }
    // Each copy starts one length after the previous one: "x:0.5*4" at beat 2 gives hits at 2,
    // 2.5, 3 and 3.5, and the next token starts at 4.
    for (int i = 0; i < repeat; ++i) {
      notes.push_back(note);
      note.beat += length;
    }
  }
  // Set only on success; after an error the caller sees 0.
  beats = beat;
  return notes;
}

SoundRecipes SoundRecipes::Load(DataFile& f) {
  SoundRecipes out;
  for (auto& [name, field] : f.Members("/effects")) {
    EffectRecipe recipe;
    recipe.name = name;
    recipe.loopCrossfade = Bounded(f, field + "/loopCrossfade", OptFloat(f, field + "/loopCrossfade", 0.0f), 0.0f, 1.0f);
    for (const std::string& partField : f.Array(field + "/parts"))
      if (auto part = ReadEffectPart(f, partField)) recipe.parts.push_back(std::move(*part));
    // An effect survives the loss of some of its parts, but not of all of them.
    if (recipe.parts.empty()) {
      f.AddError(field + "/parts", "no usable parts");
      continue;
    }
    out.effects.push_back(std::move(recipe));
  }
  for (const std::string& field : f.Array("/music"))
    if (auto track = ReadTrack(f, field)) out.music.push_back(std::move(*track));
  return out;
}

}  // namespace app::sound
