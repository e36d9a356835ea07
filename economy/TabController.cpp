/*
 * Reorders a tab among its siblings, ignoring a null tab.
 */
#include "economy/TabController.h"

namespace Quillmark::Economy {

void TabController::SetTabFront(engine::GameObject* tab) const {
  if (tab) tab->transform().SetSiblingIndex(tabCount);
}

}  // namespace Quillmark::Economy
