#pragma once
// Scene wiring for the game's sound: the keep-alive "AudioManager" object with its five sources,
// given the rendered clips, the sound and music settings and the speed-arc switch. The boot scene
// builder calls it once; the object then lives for the rest of the run, across level loads.
#include <filesystem>
#include <memory>

#include "core/audio/AudioClipCatalogue.h"

namespace engine {
class Transform;
class World;
}
namespace Quillmark {
class AudioManager;
}

namespace app::sound {

// Without a parent the object is a keep-alive root. With one (the boot object) it is that
// object's child, kept alive with it, and wakes when the parent does: after the parent's own
// components, so an inactive parent being wired decides when the music starts.
// The returned pointer is for wiring at once (isPlayerRocket, currentPlanetIndex); keep a Ref to
// hold it longer. A second call while a manager lives makes one that removes itself at the end
// of the frame, and returns the one that stays.
Quillmark::AudioManager* InstallAudio(engine::World& world, const std::filesystem::path& assets,
                                      engine::Transform* parent = nullptr);
Quillmark::AudioManager* InstallAudio(engine::World& world, std::shared_ptr<const Quillmark::AudioClipCatalogue> clips,
                                      engine::Transform* parent = nullptr);

}  // namespace app::sound
