#pragma once
// A small helper a builder can put on any object to play a source only while the player has
// sound on; its haptic half is deliberately empty (haptics go through VibrationManager). Nothing
// in the game's code calls it: it is a target for wired button events. Lives and dies with its
// scene.
#include "core/settings/SettingsBoolElement.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

namespace Quillmark {

class SoundAndHapticManager : public engine::Component {
 public:
  engine::Ref<SettingsBoolElement> soundElement;   // absent reads as on
  engine::Ref<SettingsBoolElement> hapticElement;  // kept for the wiring; nothing reads it

  // Plays `source` (its own clip, volume and pitch) when the sound setting is on.
  void PlaySoundIfEnabled(engine::AudioSource* source);
  void PlayHapticIfEnabled(int hapticType);
};

}  // namespace Quillmark
