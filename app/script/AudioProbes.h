#pragma once
// Script probes on the game's sound, for scenario scripts ("expect audio.track Launch Pad"):
// audio.track (the playing track's name, or none), audio.music (playing or stopped),
// audio.musicVolume and audio.boosterVolume (two decimals), audio.ad (on while an ad mutes the
// sound). Added once by InstallScriptHooks; they read AudioManager::Instance() each time.
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void AddAudioProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
