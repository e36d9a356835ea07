#include "app/screens/FailScreen.h"

#include "app/kit/ScreenStyle.h"
#include "app/screens/RootScreen.h"

namespace app::screens {

Quillmark::RootUIBase* BuildFailScreen(engine::World& w, engine::GameObject* uiRoot) {
  return BuildResultStandIn(w, uiRoot, kFailScreen, Quillmark::GameState::Fail, "LEVEL FAILED", style::kCloseRed);
}

}  // namespace app::screens
