#pragma once
// The game's named events. Each GameAction holds an ordered handler list and two optional hooks
// run before and after the handlers. Events are created once by a static holder (EventManager,
// InterEventManager, or an upgrade for its own event) and live as long as that holder; components
// add handlers when enabled and remove them when disabled, through a SubscriptionSet that
// remembers what they added.
//
//   subscriptions_.Add(EventManager::OnLiftOff, {this, &Cockpit::OnLiftOffHandler});  // OnEnable
//   subscriptions_.Clear();                                                           // OnDisable
//   EventManager::OnLiftOff.Raise(rocket);
//
// (`event += handler` and `event -= handler` underneath; tests and tools may use them directly.)
#include <functional>
#include <string>

#include "core/DelegateList.h"
#include "core/Subscription.h"

namespace Quillmark::Core {

class GameActionBase {
 public:
  explicit GameActionBase(std::string eventName) : name(std::move(eventName)) {}
  virtual ~GameActionBase() = default;
  GameActionBase(const GameActionBase&) = delete;
  GameActionBase& operator=(const GameActionBase&) = delete;

  // Empties the handler list; the name and the hooks stay.
  virtual void DestroyEvent() = 0;
  // How many handlers are subscribed (a handler added twice counts twice).
  virtual int HandlerCount() const = 0;

  std::string name;
  std::function<void()> preRaiseAction;
  std::function<void()> postRaiseAction;

 protected:
  // Puts this event's DestroyEvent at the end of its creator's destroy list, so invoking that
  // list clears the events in the order they were made.
  void JoinDestroyList(Action& destroyList) { destroyList.Add(Delegate<void()>(this, &GameActionBase::DestroyEvent)); }
};

namespace detail {

// The body every event family shares: the handler list, the raise between the two hooks, adding
// and removing by identity, lambda listeners and the counts. Derived is the family's own event
// class (its constructors differ), Base its base class (name and hooks, the destroy list).
template <class Derived, class Base, class... Ts>
class GameActionBody : public Base {
 public:
  using Handler = Core::Handler<Ts...>;
  using Base::Base;

  // Pre-raise hook, the handlers subscribed when the raise starts (in subscription order), then
  // the post-raise hook. Allocates nothing.
  void Raise(detail::In<Ts>... args) {
    if (this->preRaiseAction) this->preRaiseAction();
    action_.Invoke(args...);
    if (this->postRaiseAction) this->postRaiseAction();
  }

  Derived& operator+=(const Handler& handler) {
    action_.Add(handler);
    return static_cast<Derived&>(*this);
  }
  Derived& operator-=(const Handler& handler) {
    action_.Remove(handler);
    return static_cast<Derived&>(*this);
  }
  // For code with no object to name as the target (tests, wiring): the lambda runs like any
  // other handler until the returned subscription is reset or destroyed.
  template <class Fn>
  [[nodiscard]] Subscription Listen(Fn&& fn) {
    return Subscription::Listen(static_cast<Derived&>(*this), std::forward<Fn>(fn));
  }

  void DestroyEvent() override { action_.Clear(); }
  int HandlerCount() const override { return action_.size(); }
  int CountOf(const Handler& handler) const { return action_.Count(handler); }

 private:
  DelegateList<void(Ts...)> action_;
};

}  // namespace detail

template <class... Ts>
class GameAction final : public detail::GameActionBody<GameAction<Ts...>, GameActionBase, Ts...> {
  static_assert(sizeof...(Ts) <= 4, "the game's events carry at most four values");
  using Body = detail::GameActionBody<GameAction<Ts...>, GameActionBase, Ts...>;

 public:
  GameAction(std::string eventName, Action& destroyList) : Body(std::move(eventName)) {
    this->JoinDestroyList(destroyList);
  }
  // An event on no destroy list: nothing clears its handlers in bulk.
  explicit GameAction(std::string eventName) requires(sizeof...(Ts) != 2 && sizeof...(Ts) != 3)
      : Body(std::move(eventName)) {}
};

}  // namespace Quillmark::Core
