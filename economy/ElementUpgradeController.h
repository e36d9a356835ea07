#pragma once
// A generic upgrade button for an upgradable value held in a data asset (UpgradeElement): it
// shows the element's level and price, is pressable only while the money it spends covers the
// price (its attention animation pauses meanwhile), and buys one level per press. A scene
// component on the button's object; it lives with its scene. No screen of the game places one yet.
#include <functional>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Quillmark {
class TweenController;
}

namespace Quillmark::Core {
class IntValue;
class UpgradeElement;
}  // namespace Quillmark::Core

namespace Quillmark::Economy {

class ElementUpgradeController : public engine::Component {
 public:
  Core::UpgradeElement* element = nullptr;  // an asset: outlives the scene
  engine::Ref<engine::Label> levelText, costText;
  Core::IntValue* totalCoin = nullptr;  // the money it spends (a live value)
  std::function<void()> buttonBecameActive, buttonBecamePassive;
  engine::Ref<engine::Button> button;
  engine::Ref<TweenController> tweenController;

  void Start() override;
  // Another screen upgraded the element: show its new level and price.
  void ReceivedExternalUpgrade();
  // The button: with enough money, pays (never below zero) and buys one level.
  void UpgradeTouched();

 private:
  void Synchronize();
};

}  // namespace Quillmark::Economy
