#pragma once
// Keeps one label in step with one live value: prefix, the value (plain, in the lettered
// currency format, or as the player's level: the stored "UserLevel" + 1), postfix. A scene component on the label's
// object; it registers with its value while enabled, so the value never calls a disabled or destroyed setter. The label
// is found when the component is created: a component implementing ITextTarget (the UI framework's text element) or
// else the engine Label on the same object.
#include <cstdint>
#include <functional>
#include <string>

#include "core/BaseLiveValue.h"
#include "core/LetteredCurrency.h"
#include "core/SaveManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"

namespace Quillmark::Core {

// A text element that takes a whole string (the UI framework's SubUIText implements it).
class ITextTarget {
 public:
  virtual ~ITextTarget() = default;
  virtual void SetValue(const std::string& text) = 0;
};

template <class T>
class BaseValueTextSetter : public engine::Component {
 public:
  ~BaseValueTextSetter() override { Unregister(); }

  std::string prefix;
  BaseLiveValue<T>* variable = nullptr;  // an asset: outlives the scene
  std::string postfix;
  bool isLetteredCurrency = false;
  bool isUserLevel = false;

  void Awake() override {
    if (auto* target = GetComponent<ITextTarget>())
      write_ = [target](const std::string& s) { target->SetValue(s); };
    else if (auto* label = GetComponent<engine::Label>())
      write_ = [label](const std::string& s) { label->text = s; };
    else
      engine::Log().warn("value text setter on \"{}\" has no label to write to", gameObject()->name());
  }
  void OnEnable() override {
    Unregister();
    if (variable) {
      variable->RegisterListener(&listener_);
      registeredWith_ = variable;
    }
    Redraw();
  }
  void Start() override { Redraw(); }
  void OnDisable() override { Unregister(); }

  // animated: another component is animating the label; leave it alone.
  void OnValueChanged(bool animated) {
    if (animated || !variable) return;
    builder_.clear();
    builder_ += prefix;
    if (isLetteredCurrency) {
      const auto v = static_cast<int64_t>(variable->Value());
      builder_ += GetLetteredCurrency(v, 2, true);
    } else if (isUserLevel) {
      // Straight from the save, so the label is right whatever has or has not started yet; in 64
      // bits, so even a save holding the largest int shows its successor.
      builder_ += std::to_string(static_cast<int64_t>(SaveManager::GetInt(SaveManager::UserLevel, 0)) + 1);
    } else {
      builder_ += std::to_string(variable->Value());
    }
    builder_ += postfix;
    if (write_) write_(builder_);
  }
  void Redraw() { OnValueChanged(false); }

 private:
  // Forwards the value's broadcast to the setter; a member so the setter itself need not be a
  // listener type the value knows about.
  struct Listener final : ILiveValueListener {
    explicit Listener(BaseValueTextSetter* s) : owner(s) {}
    void OnValueChanged(bool animated) override { owner->OnValueChanged(animated); }
    BaseValueTextSetter* owner;
  };

  // Symmetric with OnEnable: leaves the value it registered with, whatever `variable` says now.
  void Unregister() {
    if (registeredWith_) registeredWith_->UnregisterListener(&listener_);
    registeredWith_ = nullptr;
  }

  Listener listener_{this};
  BaseLiveValue<T>* registeredWith_ = nullptr;
  std::function<void(const std::string&)> write_;
  std::string builder_;  // reused for every redraw
};

class IntValueTextSetter final : public BaseValueTextSetter<int> {};
class LongValueTextSetter final : public BaseValueTextSetter<int64_t> {};

}  // namespace Quillmark::Core
