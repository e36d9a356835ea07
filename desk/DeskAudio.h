#pragma once
// How the desk plays its clips: through the game's audio manager, by the clip's catalogue field,
// non-looping. Without an audio manager (some tests, tools) nothing plays.
#include "core/audio/AudioClipCatalogue.h"

namespace Quillmark {

void PlayDeskClip(ClipRef AudioClipCatalogue::*clip, float volume, float pitch = 1.0f);

}  // namespace Quillmark
