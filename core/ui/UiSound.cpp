#include "core/ui/UiSound.h"

#include "engine/Log.h"

namespace Quillmark {

void PlayUiSound(std::string_view clip, float volume, float pitch) {
  // The audio manager takes this over when it joins the game; until then the request is logged.
  engine::Log().debug("ui sound: {} at volume {:.2f}, pitch {:.2f}", clip, volume, pitch);
}

}  // namespace Quillmark
