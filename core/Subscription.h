#pragma once
// A subscription that removes itself: the owner keeps it (a component field, a vector of them)
// and resetting or destroying it unsubscribes, so the unsubscribe is always the mirror of the
// subscribe. It also carries handlers that have no target object of their own (lambdas): the
// lambda lives in a node owned by the subscription. The event must outlive the subscription (the
// bus's events live for the process).
//
// Lambdas follow the same rule as member handlers: a raise runs the list as it stood when the
// raise began. A listener whose subscription is reset or destroyed during a raise is still called
// by that raise (and by any raise already running further out), then never again; its node (the
// lambda and what it captured by value) stays alive until the outermost raise has returned, so
// that last call is safe. What a listener reaches through a pointer or reference capture must
// likewise outlive the raise that drops it, exactly as the target of a member handler must:
// scene objects do, since the engine frees destroyed objects only at the end of the frame.
//
// A null callable (an empty std::function, a null function pointer) is refused with
// std::invalid_argument when subscribed, like a null member handler.
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/Delegate.h"
#include "core/RaiseScope.h"

namespace Quillmark::Core {

namespace detail {

template <class H>
struct ListenerNode;
template <class... Ts>
struct ListenerNode<Delegate<void(Ts...)>> final : ListenerNodeBase {
  template <class Fn>
  explicit ListenerNode(Fn&& f) : fn(std::forward<Fn>(f)) {}
  void Call(In<Ts>... args) { fn(args...); }
  std::function<void(In<Ts>...)> fn;
};

// Callables that can be null, so a subscription can refuse them before anything is added.
template <class F>
struct IsNullable : std::bool_constant<std::is_pointer_v<F> || std::is_member_pointer_v<F>> {};
template <class Sig>
struct IsNullable<std::function<Sig>> : std::true_type {};

}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  ~Subscription() { Reset(); }
  Subscription(Subscription&& o) noexcept : remove_(std::exchange(o.remove_, nullptr)), node_(std::move(o.node_)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      remove_ = std::exchange(o.remove_, nullptr);
      node_ = std::move(o.node_);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Subscribes `handler` to `event` until the subscription goes.
  template <class Event>
  static Subscription To(Event& event, const typename Event::Handler& handler) {
    event += handler;
    Subscription s;
    s.remove_ = [&event, handler] { event -= handler; };
    return s;
  }
  // Subscribes a lambda (or any callable taking the event's payload).
  template <class Event, class Fn>
  static Subscription Listen(Event& event, Fn&& fn) {
    using H = typename Event::Handler;
    using Node = detail::ListenerNode<H>;
    if constexpr (detail::IsNullable<std::remove_cvref_t<Fn>>::value)
      if (!fn) throw std::invalid_argument("a null listener cannot be added to an event");
    auto node = std::make_unique<Node>(std::forward<Fn>(fn));
    Subscription s = To(event, H(node.get(), &Node::Call));
    s.node_ = std::move(node);
    return s;
  }

  // Unsubscribes now; does nothing when already reset.
  void Reset() {
    if (remove_) std::exchange(remove_, nullptr)();
    if (node_) {
      // A running raise may still call the node; it goes once the outermost raise has returned.
      if (detail::raiseDepth > 0)
        detail::BuryListener(std::move(node_));
      else
        node_.reset();
    }
  }
  bool active() const { return remove_ != nullptr; }

 private:
  std::function<void()> remove_;
  std::unique_ptr<detail::ListenerNodeBase> node_;
};

}  // namespace Quillmark::Core
