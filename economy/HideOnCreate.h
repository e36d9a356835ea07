#pragma once
// Switches its own object off as soon as it is created: for a piece of a screen that this build
// of the game never shows (a store-page link of another platform), kept in the layout so the
// screen stays the same elsewhere. A scene component; it does nothing after that.
#include "engine/Object.h"

namespace Quillmark::Economy {

class HideOnCreate : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace Quillmark::Economy
