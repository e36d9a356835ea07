#include "app/scenes/level/DeskSection.h"

#include "app/scenes/level/LevelSceneSettings.h"

namespace app::level {

LevelDesk BuildDeskSection(engine::World& w, const LevelSceneSettings& settings) {
  LevelDesk made;
  if (!settings.desk.layout || !settings.desk.modules || !settings.desk.rockets) return made;
  made.objects = Quillmark::Desk::BuildDeskSection(w, nullptr, settings.desk, nullptr);
  return made;
}

}  // namespace app::level
