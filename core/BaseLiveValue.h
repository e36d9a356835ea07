#pragma once
// A live value: one number held in a shared data asset, observed by the labels that show it and,
// when Persistable, stored under the asset's own name. Assets are loaded once (LiveValueLibrary)
// and outlive every scene; labels register while enabled and unregister when disabled, so the
// listener list never holds a dead label.
#include <algorithm>
#include <string>
#include <vector>

namespace Quillmark::Core {

enum class LiveValueType { Runtime = 0, EditorAndRuntime = 1, Persistable = 2 };

// What a label implements to be told that the value changed.
class ILiveValueListener {
 public:
  virtual ~ILiveValueListener() = default;
  virtual void OnValueChanged(bool animated) = 0;
};

class IPersistableBase {
 public:
  virtual ~IPersistableBase() = default;
  virtual bool ShouldPersist() const = 0;
  virtual bool ShouldDisregardPersistence() const = 0;
  virtual void SetDisregardPersistence(bool disregard) = 0;
  virtual void ReadValue() = 0;
  virtual void PersistValue() = 0;
};

template <class T>
class BaseLiveValue : public IPersistableBase {
 public:
  std::string name;  // the asset's name; the store key of a persistent value
  T defaultValue{};  // read when the store has no entry
  LiveValueType type = LiveValueType::Runtime;
  // Kept for the asset format; the game has no editor session, so the load is never skipped.
  bool shouldDisregardPersistence = false;

  T Value() const { return value_; }
  // Broadcasts every time (also when the value is unchanged); a persistent value also stores it.
  void SetValue(T v) { (this->*setAction_)(v); }
  void OnlySetValue(T v) {
    value_ = v;
    BroadcastChange();
  }
  void SetAndPersistValue(T v) {
    OnlySetValue(v);
    PersistValue();
  }
  void UpdateSetAction() {
    setAction_ = ShouldPersist() ? &BaseLiveValue::SetAndPersistValue : &BaseLiveValue::OnlySetValue;
  }

  bool ShouldPersist() const override { return type == LiveValueType::Persistable; }
  bool IsRuntime() const { return type == LiveValueType::Runtime; }
  bool ShouldDisregardPersistence() const override { return shouldDisregardPersistence; }
  void SetDisregardPersistence(bool disregard) override { shouldDisregardPersistence = disregard; }
  void ReadValue() override {}
  void PersistValue() override {}
  void ResetValue() {}

  // The asset being enabled (loaded): a persistent value reads its stored entry through SetValue,
  // which broadcasts and writes it straight back; a runtime value keeps its authored start value.
  // Either way the listeners hear about it.
  virtual void OnEnable() {
    UpdateSetAction();
    if (ShouldPersist())
      ReadValue();
    else if (IsRuntime())
      ResetValue();
    BroadcastChange();
  }

  // From the last registered to the first, by index, so a listener that unregisters itself in
  // the middle of a broadcast skips nobody.
  void BroadcastChange() {
    for (size_t i = valueListeners_.size(); i-- > 0;)
      if (i < valueListeners_.size()) valueListeners_[i]->OnValueChanged(false);
  }
  void RegisterListener(ILiveValueListener* listener) { valueListeners_.push_back(listener); }
  // Removes the first occurrence.
  void UnregisterListener(ILiveValueListener* listener) {
    auto it = std::find(valueListeners_.begin(), valueListeners_.end(), listener);
    if (it != valueListeners_.end()) valueListeners_.erase(it);
  }
  int ListenerCount() const { return static_cast<int>(valueListeners_.size()); }

  // The authored start value, set when the asset is loaded.
  void SetAuthoredValue(T v) { value_ = v; }

 protected:
  BaseLiveValue() = default;
  T value_{};

 private:
  void (BaseLiveValue::*setAction_)(T) = &BaseLiveValue::OnlySetValue;
  std::vector<ILiveValueListener*> valueListeners_;
};

}  // namespace Quillmark::Core
