#pragma once
// Turns assets/audio.json into the game's clips: effects through engine::Synth, music through
// the MusicComposer. The rendered catalogue of an assets folder is kept for the whole process,
// so every World and every level scene shares one set of clips.
#include <filesystem>
#include <memory>

#include "app/sound/SoundRecipes.h"
#include "core/audio/AudioClipCatalogue.h"

namespace engine {
class DataCheck;
class DataFile;
}

namespace app::sound {

class SoundBank {
 public:
  static constexpr const char* kFileName = "audio.json";

  // Reads the recipes and checks them against the catalogue: a recipe for a clip the game does
  // not play, a clip without a recipe, or no music at all is one error each in `file`.
  static SoundRecipes Read(engine::DataFile& file);
  // Renders every recipe. Clips the recipes lack become short silences, with a log line each.
  static Quillmark::AudioClipCatalogue Render(const SoundRecipes& recipes);
  static std::shared_ptr<engine::AudioClip> RenderEffect(const EffectRecipe& recipe);

  // The catalogue of `assets`/audio.json, rendered on first use (problems logged, never fatal).
  static std::shared_ptr<const Quillmark::AudioClipCatalogue> ForAssets(const std::filesystem::path& assets);
  // The same from recipes already read (the asset loader's), kept under `assets` like the above.
  static std::shared_ptr<const Quillmark::AudioClipCatalogue> ForAssets(const std::filesystem::path& assets,
                                                                        const SoundRecipes& recipes);
  // For --check-data: reads the file and adds its problems to `check`.
  static void Check(const std::filesystem::path& assets, engine::DataCheck& check);
};

}  // namespace app::sound
