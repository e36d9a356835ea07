#pragma once
// Brings a tab of a tabbed panel to the front: the tab named in the click moves to sibling index
// `tabCount` (the tabs' backs come first, the tabs after them, so the index past them draws the
// chosen one over its neighbours). A scene component on the tab strip; a tab's button calls it.
#include "engine/Object.h"

namespace Quillmark::Economy {

class TabController : public engine::Component {
 public:
  int tabCount = 0;

  void SetTabFront(engine::GameObject* tab) const;
};

}  // namespace Quillmark::Economy
