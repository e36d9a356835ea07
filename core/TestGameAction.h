#pragma once
// The wider event family kept beside the game's own: up to seven payload values and constructors
// that set the pre- and post-raise hooks. No event of the game is built from it; it is there for
// experiments and tools that want hooks around a raise. Same handler rules as Core::GameAction.
#include <functional>
#include <string>

#include "core/DelegateList.h"
#include "core/Subscription.h"

namespace Quillmark::Test {

using Core::Action;

class GameActionBase {
 public:
  enum class RaiseType { Pre = 0, Post = 1, All = 2 };

  explicit GameActionBase(std::string eventName) : name(std::move(eventName)) {}
  virtual ~GameActionBase() = default;
  GameActionBase(const GameActionBase&) = delete;
  GameActionBase& operator=(const GameActionBase&) = delete;

  virtual void DestroyEvent() = 0;
  virtual int HandlerCount() const = 0;

  // Pre stores the action as the pre-raise hook, Post as the post-raise hook, All as both; any
  // other value stores nothing.
  void SetRaiseActions(std::function<void()> onRaise, RaiseType raiseType) {
    switch (raiseType) {
      case RaiseType::Pre:
        preRaiseAction = std::move(onRaise);
        break;
      case RaiseType::Post:
        postRaiseAction = std::move(onRaise);
        break;
      case RaiseType::All:
        preRaiseAction = onRaise;
        postRaiseAction = std::move(onRaise);
        break;
    }
  }

  std::string name;
  std::function<void()> preRaiseAction;
  std::function<void()> postRaiseAction;

 protected:
  void JoinDestroyList(Action& destroyList) {
    destroyList.Add(Core::Delegate<void()>(this, &GameActionBase::DestroyEvent));
  }
};

template <class... Ts>
class GameAction final : public GameActionBase {
  static_assert(sizeof...(Ts) <= 7, "this family carries at most seven values");

 public:
  using Handler = Core::Handler<Ts...>;

  GameAction(std::string eventName, Action& destroyList) : GameActionBase(std::move(eventName)) {
    JoinDestroyList(destroyList);
  }
  explicit GameAction(std::string eventName) : GameActionBase(std::move(eventName)) {}
  GameAction(std::string eventName, std::function<void()> onRaise, RaiseType raiseType)
      : GameActionBase(std::move(eventName)) {
    SetRaiseActions(std::move(onRaise), raiseType);
  }
  GameAction(std::string eventName, std::function<void()> onRaise, RaiseType raiseType, Action& destroyList)
      : GameAction(std::move(eventName), std::move(onRaise), raiseType) {
    JoinDestroyList(destroyList);
  }
  GameAction(std::string eventName, std::function<void()> onPreRaise, std::function<void()> onPostRaise)
      : GameActionBase(std::move(eventName)) {
    preRaiseAction = std::move(onPreRaise);
    postRaiseAction = std::move(onPostRaise);
  }
  GameAction(std::string eventName, std::function<void()> onPreRaise, std::function<void()> onPostRaise,
             Action& destroyList)
      : GameAction(std::move(eventName), std::move(onPreRaise), std::move(onPostRaise)) {
    JoinDestroyList(destroyList);
  }

  void Raise(Core::detail::In<Ts>... args) {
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
  template <class Fn>
  [[nodiscard]] Core::Subscription Listen(Fn&& fn) {
    return Core::Subscription::Listen(*this, std::forward<Fn>(fn));
  }

  void DestroyEvent() override { action_.Clear(); }
  int HandlerCount() const override { return action_.size(); }

 private:
  Core::DelegateList<void(Ts...)> action_;
};

}  // namespace Quillmark::Test
