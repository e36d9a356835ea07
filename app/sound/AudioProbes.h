#pragma once
// Script probes on the game's sound, for scenario scripts ("expect audio.track Launch Pad"):
// audio.track (the playing track's name, or none), audio.music (playing or stopped),
// audio.musicVolume and audio.boosterVolume (two decimals), audio.ad (on while an ad mutes the
// sound). Registered once by the scene set-up; they read AudioManager::Instance() each time.
namespace app {
class ScriptProbes;
}

namespace app::sound {

void AddAudioProbes(ScriptProbes& probes);

}  // namespace app::sound
