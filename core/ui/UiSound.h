#pragma once
// How the UI framework plays its clips (a popup opening or closing): one call with the clip's
// catalogue name, volume and pitch, non-looping, going to the game's audio manager.
#include <string_view>

namespace Quillmark {

void PlayUiSound(std::string_view clip, float volume, float pitch = 1.0f);

}  // namespace Quillmark
