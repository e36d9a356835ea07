/*
 * Answers script questions about music, booster volume and ad muting from the current
 * AudioManager, or "none" without one.
 */
#include "app/script/AudioProbes.h"

#include <fmt/format.h>

#include "app/script/ScriptProbes.h"
#include "core/audio/AudioManager.h"

namespace app::script {

void AddAudioProbes(engine::World&, ScriptProbes& probes) {
  // One entry serves the whole "audio." family; the part after the dot arrives as what.
  probes.Add("audio.", [](engine::World&, const std::string& what) -> std::string {
    const Quillmark::AudioManager* audio = Quillmark::AudioManager::Instance();
    if (!audio) return "none";
    const engine::AudioSource* music = audio->musicSource.Get();
    const engine::AudioSource* booster = audio->boosterSource.Get();
    // A name needs a source, a clip and actual playback.
    if (what == "track") return music && music->clip && music->isPlaying() ? music->clip->name() : "none";
    if (what == "music") return music && music->isPlaying() ? "playing" : "stopped";
    // A missing source reads as "0.00", just like a silent one.
    if (what == "musicVolume") return fmt::format("{:.2f}", music ? music->volume : 0.0f);
    if (what == "boosterVolume") return fmt::format("{:.2f}", booster ? booster->volume : 0.0f);
    if (what == "ad") return audio->inAdVideo() ? "on" : "off";
    return "unknown audio probe '" + what + "'";
  });
}

}  // namespace app::script
