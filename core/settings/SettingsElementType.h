#pragma once
// The player's three on/off settings. Travels on the event bus (OnSettingsElementStateChanged).
namespace Quillmark {

enum class SettingsElementType : int { Sound = 0, Music = 1, Vibration = 2 };

inline const char* SettingsElementTypeName(SettingsElementType t) {
  switch (t) {
    case SettingsElementType::Sound: return "Sound";
    case SettingsElementType::Music: return "Music";
    case SettingsElementType::Vibration: return "Vibration";
  }
  return "?";
}

}  // namespace Quillmark
