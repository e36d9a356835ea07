#pragma once
// A handler of the game's events: a call target identified by the object it acts on and the
// method it calls, so two handlers made separately for the same component and method compare
// equal and either one unsubscribes the other. A Delegate is a small plain value (two words of
// method plus a target and a call thunk); it never owns its target, so whoever subscribes one
// removes it before the target dies. One made from a null target, method or function is empty,
// like a default-constructed one: it reads false and every event refuses it (DelegateList).
//
//   Delegate<void(bool)> h(this, &Rocket::OnPvpModeHandler);    // member, any constness
//   Delegate<void(bool)> g(&LogPvpMode);                         // free or static function
//   auto b = Bind<&Rocket::OnPvpModeHandler>(this);              // same identity, direct call
#include <cstring>
#include <type_traits>

namespace Quillmark::Core {

namespace detail {

// How a payload travels through a raise: small trivially copyable values by value, everything
// else by const reference, so raising never copies a string.
template <class T>
using In = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 2 * sizeof(void*), T,
                              const T&>;

template <class M>
struct MethodTraits;
template <class C, class R, class... Ms>
struct MethodTraits<R (C::*)(Ms...)> {
  using Class = C;
  using Target = C*;
};
template <class C, class R, class... Ms>
struct MethodTraits<R (C::*)(Ms...) const> {
  using Class = C;
  using Target = const C*;
};
template <class C, class R, class... Ms>
struct MethodTraits<R (C::*)(Ms...) noexcept> : MethodTraits<R (C::*)(Ms...)> {};
template <class C, class R, class... Ms>
struct MethodTraits<R (C::*)(Ms...) const noexcept> : MethodTraits<R (C::*)(Ms...) const> {};

template <auto Method, class Obj>
struct BoundMethod;
template <auto Fn>
struct BoundFunction;

}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... Ts>
class Delegate<R(Ts...)> {
 public:
  using Thunk = R (*)(const Delegate&, detail::In<Ts>...);

  Delegate() = default;

  template <class C, class Obj, class R2, class... Ms>
    requires std::is_convertible_v<Obj*, C*>
  Delegate(Obj* obj, R2 (C::*method)(Ms...)) {
    InitMember<C, R2 (C::*)(Ms...)>(static_cast<C*>(obj), method);
  }
  template <class C, class Obj, class R2, class... Ms>
    requires std::is_convertible_v<const Obj*, const C*>
  Delegate(const Obj* obj, R2 (C::*method)(Ms...) const) {
    InitMember<const C, R2 (C::*)(Ms...) const>(static_cast<const C*>(obj), method);
  }
  template <class C, class Obj, class R2, class... Ms>
    requires std::is_convertible_v<Obj*, C*>
  Delegate(Obj* obj, R2 (C::*method)(Ms...) noexcept) {
    InitMember<C, R2 (C::*)(Ms...) noexcept>(static_cast<C*>(obj), method);
  }
  template <class C, class Obj, class R2, class... Ms>
    requires std::is_convertible_v<const Obj*, const C*>
  Delegate(const Obj* obj, R2 (C::*method)(Ms...) const noexcept) {
    InitMember<const C, R2 (C::*)(Ms...) const noexcept>(static_cast<const C*>(obj), method);
  }
  template <class R2, class... Ms>
  Delegate(R2 (*fn)(Ms...) noexcept) : Delegate(static_cast<R2 (*)(Ms...)>(fn)) {}
  template <class R2, class... Ms>
  Delegate(R2 (*fn)(Ms...)) {
    using F = R2 (*)(Ms...);
    if (!fn) return;
    StoreMethod(fn);
    thunk_ = [](const Delegate& d, detail::In<Ts>... args) -> R {
      return static_cast<R>(d.template LoadMethod<F>()(args...));
    };
  }

  // A member call resolved at compile time: the thunk calls the method directly instead of
  // through a stored member pointer. Compares equal to Delegate(obj, Method).
  template <auto Method>
  static Delegate Of(typename detail::MethodTraits<decltype(Method)>::Target obj) {
    using Traits = detail::MethodTraits<decltype(Method)>;
    using C = typename Traits::Class;
    Delegate d;
    if (!obj) return d;
    d.target_ = const_cast<void*>(static_cast<const void*>(obj));
    d.StoreMethod(Method);
    d.thunk_ = [](const Delegate& self, detail::In<Ts>... args) -> R {
      using T = std::conditional_t<std::is_const_v<std::remove_pointer_t<typename Traits::Target>>,
                                   const C, C>;
      return static_cast<R>((static_cast<T*>(self.target_)->*Method)(args...));
    };
    return d;
  }
  template <auto Fn>
  static Delegate Of() {
    Delegate d;
    d.StoreMethod(Fn);
    d.thunk_ = [](const Delegate&, detail::In<Ts>... args) -> R { return static_cast<R>(Fn(args...)); };
    return d;
  }

  R operator()(detail::In<Ts>... args) const { return thunk_(*this, args...); }
  explicit operator bool() const { return thunk_ != nullptr; }
  const void* target() const { return target_; }

  // Same target and same method; how the call is made does not matter.
  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.target_ == b.target_ && std::memcmp(a.method_, b.method_, sizeof a.method_) == 0;
  }

 private:
  static constexpr size_t kMethodBytes = 2 * sizeof(void*);

  template <class C, class M>
  void InitMember(C* obj, M method) {
    if (!obj || !method) return;
    target_ = const_cast<void*>(static_cast<const void*>(obj));
    StoreMethod(method);
    thunk_ = [](const Delegate& d, detail::In<Ts>... args) -> R {
      return static_cast<R>((static_cast<C*>(d.target_)->*d.template LoadMethod<M>())(args...));
    };
  }
  template <class M>
  void StoreMethod(M m) {
    static_assert(sizeof(M) <= kMethodBytes, "method pointer too large for a handler");
    static_assert(std::is_trivially_copyable_v<M>);
    std::memcpy(method_, &m, sizeof m);
  }
  template <class M>
  M LoadMethod() const {
    M m;
    std::memcpy(&m, method_, sizeof m);
    return m;
  }

  void* target_ = nullptr;
  alignas(void*) unsigned char method_[kMethodBytes] = {};
  Thunk thunk_ = nullptr;
};

// The usual handler: an event's payload types, nothing returned.
template <class... Ts>
using Handler = Delegate<void(Ts...)>;

namespace detail {
template <auto Method, class Obj>
struct BoundMethod {
  Obj* obj;
  template <class R, class... Ts>
  operator Delegate<R(Ts...)>() const {
    return Delegate<R(Ts...)>::template Of<Method>(obj);
  }
};
template <auto Fn>
struct BoundFunction {
  template <class R, class... Ts>
  operator Delegate<R(Ts...)>() const {
    return Delegate<R(Ts...)>::template Of<Fn>();
  }
};
}  // namespace detail

// Bind<&Rocket::OnLiftOffHandler>(this): a handler for whatever event it is added to, with the
// method called directly. Bind<&FreeFunction>() does the same for a free or static function.
template <auto Method, class Obj>
detail::BoundMethod<Method, Obj> Bind(Obj* obj) {
  return {obj};
}
template <auto Fn>
detail::BoundFunction<Fn> Bind() {
  return {};
}

}  // namespace Quillmark::Core
