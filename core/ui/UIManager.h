#pragma once
// Sets up the level scene's root screens: when created it initializes, in child order, the
// RootUIBase on each direct child of uiRoot, so the builder adds it after the screens exist.
// A scene component living with the level scene. isGodMode is the developer switch the wallet's
// affordability checks read; nothing in the game turns it on.
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark {

class UIManager : public engine::Component {
 public:
  // The parent of the root screens is given when the component is added, since it is read the
  // moment the component is created.
  explicit UIManager(engine::GameObject* root = nullptr) : uiRoot(root) {}

  engine::Ref<engine::GameObject> uiRoot;
  static inline bool isGodMode = false;

  void Awake() override;
};

}  // namespace Quillmark
