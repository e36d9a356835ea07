/*
 * Looks the clip up in the live audio manager's catalogue at each call, so callers hold neither.
 */
#include "desk/DeskAudio.h"

#include "core/audio/AudioManager.h"

namespace Quillmark {

void PlayDeskClip(ClipRef AudioClipCatalogue::*clip, float volume, float pitch) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->PlaySound(audio->clips.*clip, volume, pitch, false);
}

}  // namespace Quillmark
