#include "app/screens/SuccessScreen.h"

#include "app/kit/ScreenStyle.h"
#include "app/screens/RootScreen.h"

namespace app::screens {

Quillmark::RootUIBase* BuildSuccessScreen(engine::World& w, engine::GameObject* uiRoot) {
  return BuildResultStandIn(w, uiRoot, kSuccessScreen, Quillmark::GameState::Success, "LEVEL COMPLETE!",
                            style::kCoinGold);
}

}  // namespace app::screens
