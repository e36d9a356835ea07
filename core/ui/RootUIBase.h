#pragma once
// A root screen: a canvas shown in exactly one game state, and the named elements under it that
// code can address by name. UIManager initializes each root screen once, when the UI root is
// created; from then on the screen follows every OnGameStateChanged until it is destroyed, when
// it removes its handler (the level scene's screens are rebuilt with every reload, so a handler
// left behind would reach a dead screen).
#include <map>
#include <string>

#include "core/GameState.h"
#include "core/SubscriptionSet.h"
#include "core/ui/GenericUIBase.h"
#include "core/ui/SubUIBase.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"

namespace Quillmark {

class RootUIBase : public engine::Component {
 public:
  // The state this screen is shown in (set by the builder).
  GameState gameState = GameState::Pregame;

  // Subscribes to OnGameStateChanged, takes the canvas on this object (adding one when there is
  // none) and records each direct child carrying a GenericUIBase under the child's name. A second
  // call changes nothing.
  void Initialize();
  // Shows the canvas exactly when `state` is this screen's state.
  void OnGameStateChangedHandler(GameState state);
  void SetActive(bool isActive);

  // Sets the value of the element called `name` when it exists and is a SubUIBase<T, C>;
  // otherwise does nothing.
  template <class T, class C>
  void SetSubValue(const std::string& name, const T& value) {
    auto it = genericUIs_.find(name);
    if (it == genericUIs_.end()) return;
    if (auto* sub = dynamic_cast<SubUIBase<T, C>*>(it->second.Get())) sub->SetValue(value);
  }

  bool initialized() const { return initialized_; }
  engine::Canvas* canvas() const { return canvas_.Get(); }
  // The element under a name, or nullptr.
  GenericUIBase* Element(const std::string& name) const;
  size_t elementCount() const { return genericUIs_.size(); }

  void OnDestroy() override;

 private:
  engine::Ref<engine::Canvas> canvas_;
  std::map<std::string, engine::Ref<GenericUIBase>> genericUIs_;
  bool initialized_ = false;
  // A screen initialized while its object was inactive never gets OnDestroy; the set clears
  // itself when the component goes, so the handler is removed either way.
  Core::SubscriptionSet stateSubscription_;
};

}  // namespace Quillmark
