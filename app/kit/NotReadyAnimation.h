#pragma once
// "NotReady": what a rewarded button does when no video can be shown. A quick sideways shake with
// a red flash, both relative to how the button already looks, so it works on any button and
// leaves it exactly as it was. Fired with the trigger "NotReady"; back to idle by itself.
#include <memory>

namespace engine {
struct AnimatorController;
}

namespace app::ui {

std::shared_ptr<const engine::AnimatorController> NotReadyController();

}  // namespace app::ui
