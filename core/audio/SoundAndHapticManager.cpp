/*
 * Plays a source unless a linked sound setting exists and is off; a null source is ignored.
 */
#include "core/audio/SoundAndHapticManager.h"

namespace Quillmark {

void SoundAndHapticManager::PlaySoundIfEnabled(engine::AudioSource* source) {
  const SettingsBoolElement* on = soundElement.Get();
  if (source && (!on || on->currentValue)) source->Play();
}

void SoundAndHapticManager::PlayHapticIfEnabled(int) {}

}  // namespace Quillmark
