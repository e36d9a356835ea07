#pragma once
// The wider event family kept beside the game's own: up to seven payload values and constructors
// that set the pre- and post-raise hooks. No event of the game is built from it; it is there for
// experiments and tools that want hooks around a raise. Its base and body are Core::GameAction's
// own, so the two families cannot drift apart in how they raise, add or remove.
#include <functional>
#include <string>

#include "core/GameAction.h"

namespace Quillmark::Test {

using Core::Action;

class GameActionBase : public Core::GameActionBase {
 public:
  enum class RaiseType { Pre = 0, Post = 1, All = 2 };

  using Core::GameActionBase::GameActionBase;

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
};

template <class... Ts>
class GameAction final : public Core::detail::GameActionBody<GameAction<Ts...>, GameActionBase, Ts...> {
  static_assert(sizeof...(Ts) <= 7, "this family carries at most seven values");
  using Body = Core::detail::GameActionBody<GameAction<Ts...>, GameActionBase, Ts...>;

 public:
  using RaiseType = GameActionBase::RaiseType;

  GameAction(std::string eventName, Action& destroyList) : Body(std::move(eventName)) {
    this->JoinDestroyList(destroyList);
  }
  explicit GameAction(std::string eventName) : Body(std::move(eventName)) {}
  GameAction(std::string eventName, std::function<void()> onRaise, RaiseType raiseType) : Body(std::move(eventName)) {
    this->SetRaiseActions(std::move(onRaise), raiseType);
  }
  GameAction(std::string eventName, std::function<void()> onRaise, RaiseType raiseType, Action& destroyList)
      : GameAction(std::move(eventName), std::move(onRaise), raiseType) {
    this->JoinDestroyList(destroyList);
  }
  GameAction(std::string eventName, std::function<void()> onPreRaise, std::function<void()> onPostRaise)
      : Body(std::move(eventName)) {
    this->preRaiseAction = std::move(onPreRaise);
    this->postRaiseAction = std::move(onPostRaise);
  }
  GameAction(std::string eventName, std::function<void()> onPreRaise, std::function<void()> onPostRaise,
             Action& destroyList)
      : GameAction(std::move(eventName), std::move(onPreRaise), std::move(onPostRaise)) {
    this->JoinDestroyList(destroyList);
  }
};

}  // namespace Quillmark::Test
