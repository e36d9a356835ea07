#pragma once
// Renders a music track from its recipe: every pattern the order uses is played once into its
// own buffer, then the buffers are laid end to end. Notes go through a table oscillator rather
// than engine::Synth, whose general per-sample path (~35 ns a sample) is fine for effects of a
// fraction of a second but too slow for half a minute of several voices at start-up.
// Stateless; owned by nobody.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/sound/SoundRecipes.h"
#include "engine/audio/AudioClip.h"

namespace app::sound {

class MusicComposer {
 public:
  // The loudest sample of a rendered track; the music source plays at 0.15 of that.
  static constexpr float kPeak = 0.95f;

  // Exactly Seconds() long. What rings on past the end is folded onto the start, so the track
  // loops without a seam.
  static std::shared_ptr<engine::AudioClip> Render(const MusicRecipe& track);
  // Render in two steps, for the sound bank to spread the patterns over threads: each pattern
  // alone (with whatever rings past its last beat), then all of them laid out in order.
  static std::vector<float> RenderPattern(const MusicRecipe& track, size_t pattern);
  static std::shared_ptr<engine::AudioClip> Assemble(const MusicRecipe& track,
                                                     const std::vector<std::vector<float>>& patterns);
  // The patterns the order plays, each once.
  static std::vector<size_t> UsedPatterns(const MusicRecipe& track);
  // Adds one note into `out` from sample `offset` on, growing `out` as needed.
  static void AddNote(const Instrument& instrument, float frequency, float seconds, uint32_t seed,
                      std::vector<float>& out, size_t offset);
};

}  // namespace app::sound
