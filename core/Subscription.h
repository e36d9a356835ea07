#pragma once
// A subscription that removes itself: the owner keeps it (a component field, a vector of them)
// and resetting or destroying it unsubscribes, so the unsubscribe is always the mirror of the
// subscribe. It also carries handlers that have no target object of their own (lambdas): the
// lambda lives in a node owned by the subscription. A node released while some event is being
// raised is disarmed at once and freed once the outermost raise has returned, so a handler may
// drop any subscription, its own included, in the middle of a raise. The event must outlive the
// subscription (the bus's events live for the process).
#include <functional>
#include <memory>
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
  void Call(In<Ts>... args) {
    if (alive) fn(args...);
  }
  std::function<void(In<Ts>...)> fn;
};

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
    auto node = std::make_unique<Node>(std::forward<Fn>(fn));
    Subscription s = To(event, H(node.get(), &Node::Call));
    s.node_ = std::move(node);
    return s;
  }

  // Unsubscribes now; does nothing when already reset.
  void Reset() {
    if (remove_) std::exchange(remove_, nullptr)();
    if (node_) {
      node_->alive = false;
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
