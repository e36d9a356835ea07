#include "core/ui/UiSound.h"

#include "core/audio/AudioManager.h"
#include "engine/Log.h"

namespace Quillmark {

void PlayUiSound(std::string_view clip, float volume, float pitch) {
  // Through the audio manager when there is one (headless tests may have none): logged either way.
  engine::Log().debug("ui sound: {} at volume {:.2f}, pitch {:.2f}", clip, volume, pitch);
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  if (const auto* ref = audio->clips.Find(clip)) audio->PlaySound(*ref, volume, pitch, false);
}

}  // namespace Quillmark
