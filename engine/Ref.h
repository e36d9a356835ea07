#pragma once
// Ref<T>: a handle to a scene object or component that reads as empty once its target is
// destroyed. Anything kept across frames is kept as a Ref, never as a raw pointer.
#include <memory>

namespace engine {

// Shared between an object and every handle to it; the object clears `target` when it dies.
struct LifeToken {
  void* target = nullptr;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      token_ = target->LifeTokenOf();
      ptr_ = target;
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : token_(other.token_), ptr_(other.ptr_) {}

  // The target, or nullptr once it has been destroyed.
  T* Get() const { return token_ && token_->target ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Pointed at something once, and that has been destroyed since: unlike an empty Ref, which
  // never pointed at anything.
  bool Expired() const { return token_ && !token_->target; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    token_.reset();
    ptr_ = nullptr;
  }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};

}  // namespace engine
