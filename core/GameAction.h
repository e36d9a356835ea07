#pragma once
// The game's named events. Each GameAction holds an ordered handler list and two optional hooks
// run before and after the handlers. Events are created once by a static holder (EventManager,
// InterEventManager, or an upgrade for its own event) and live as long as that holder; components
// add handlers when enabled and remove them when disabled.
//
//   EventManager::OnLiftOff += {this, &Cockpit::OnLiftOffHandler};
//   EventManager::OnLiftOff -= {this, &Cockpit::OnLiftOffHandler};
//   EventManager::OnLiftOff.Raise(rocket);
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
  void JoinDestroyList(Action& destroyList) {
    destroyList.Add(Delegate<void()>(this, &GameActionBase::DestroyEvent));
  }
};

template <class... Ts>
class GameAction final : public GameActionBase {
  static_assert(sizeof...(Ts) <= 4, "the game's events carry at most four values");

 public:
  using Handler = Core::Handler<Ts...>;

  GameAction(std::string eventName, Action& destroyList) : GameActionBase(std::move(eventName)) {
    JoinDestroyList(destroyList);
  }
  // An event on no destroy list: nothing clears its handlers in bulk.
  explicit GameAction(std::string eventName)
    requires(sizeof...(Ts) != 2 && sizeof...(Ts) != 3)
      : GameActionBase(std::move(eventName)) {}

  // Pre-raise hook, the handlers subscribed when the raise starts (in subscription order), then
  // the post-raise hook. Allocates nothing.
  void Raise(detail::In<Ts>... args) {
    if (preRaiseAction) preRaiseAction();
    action_.Invoke(args...);
    if (postRaiseAction) postRaiseAction();
  }

  GameAction& operator+=(const Handler& handler) {
    action_.Add(handler);
    return *this;
  }
  GameAction& operator-=(const Handler& handler) {
    action_.Remove(handler);
    return *this;
  }
  // For code with no object to name as the target (tests, wiring): the lambda runs like any
  // other handler until the returned subscription is reset or destroyed.
  template <class Fn>
  [[nodiscard]] Subscription Listen(Fn&& fn) {
    return Subscription::Listen(*this, std::forward<Fn>(fn));
  }

  void DestroyEvent() override { action_.Clear(); }
  int HandlerCount() const override { return action_.size(); }
  int CountOf(const Handler& handler) const { return action_.Count(handler); }

 private:
  DelegateList<void(Ts...)> action_;
};

}  // namespace Quillmark::Core
