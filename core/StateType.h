#pragma once
// Identifiers of states for the state machine package. Each concrete identifier class T derives
// from StateType<T> and numbers its identifiers 0, 1, 2 ... in the order they are created (one
// counter per class), so identifiers are usually created once, as statics of T, and copied from
// there. Copies keep their index.
#include <compare>
#include <string>
#include <typeinfo>

namespace Quillmark::Core {

class StateTypeBase {
 public:
  virtual ~StateTypeBase() = default;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  std::string ToString() const { return name_; }

  // Same concrete identifier class and same index.
  bool Equals(const StateTypeBase& other) const { return typeid(*this) == typeid(other) && index_ == other.index_; }
  // Orders by index.
  int CompareTo(const StateTypeBase& other) const {
    return index_ < other.index_ ? -1 : (index_ > other.index_ ? 1 : 0);
  }

 protected:
  StateTypeBase(std::string name, int index) : name_(std::move(name)), index_(index) {}
  StateTypeBase(const StateTypeBase&) = default;
  StateTypeBase& operator=(const StateTypeBase&) = default;

 private:
  std::string name_;
  int index_;
};

template <class T>
class StateType : public StateTypeBase {
 public:
  friend bool operator==(const StateType& a, const StateType& b) { return a.Index() == b.Index(); }
  friend std::strong_ordering operator<=>(const StateType& a, const StateType& b) { return a.Index() <=> b.Index(); }

 protected:
  explicit StateType(std::string name) : StateTypeBase(std::move(name), counter_++) {}

 private:
  static inline int counter_ = 0;
};

}  // namespace Quillmark::Core
