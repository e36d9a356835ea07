#pragma once
// A small finite state machine: states registered under their identifier's index, one current
// state, and transitions in a fixed order (pre-exit, exit, post-exit of the old state, switch,
// pre-enter, enter, post-enter of the new one). Each step acts on whatever state is current when
// it runs, so a ChangeState made from inside a transition happens at once and the outer
// transition carries on with the state it left behind. Owned by the component that drives it
// (the tutorial); it owns its states.
//
// Starting from a state that is not registered, or changing state before any start state, is
// the caller's mistake: it throws std::logic_error in every build and leaves the machine as it
// was, instead of running on with no current state.
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/BaseState.h"

namespace Quillmark::Core {

template <class TOwner, class TBaseState, class TStateType>
class StateMachine {
  static_assert(std::is_base_of_v<BaseState<TOwner, TStateType>, TBaseState>);

 public:
  using StateMap = std::map<int, std::unique_ptr<TBaseState>>;
  using Handler = typename BaseState<TOwner, TStateType>::Handler;

  void Init(const TStateType& startStateType, std::vector<std::unique_ptr<TBaseState>> states) {
    AddStates(std::move(states));
    InitStartState(startStateType);
  }

  // Registers the states in order and stops at the first whose index is already registered:
  // that one and every later one are dropped.
  void AddStates(std::vector<std::unique_ptr<TBaseState>> states) {
    for (auto& state : states) {
      int index = state->type.Index();
      if (states_.count(index)) break;
      states_.emplace(index, std::move(state));
    }
  }

  void InitStartState(const TStateType& startStateType) {
    auto it = states_.find(startStateType.Index());
    if (it == states_.end())
      throw std::logic_error("state machine: the start state \"" + startStateType.Name() + "\" is not registered");
    current_ = it->second.get();
    current_->RaiseEvent(StateEventType::PreEnter);
    current_->Enter();
    current_->RaiseEvent(StateEventType::PostEnter);
  }

  // Full exit and enter, also when `type` is the current state; an unregistered type does nothing.
  void ChangeState(const TStateType& type) {
    auto it = states_.find(type.Index());
    if (it == states_.end()) return;
    if (!current_)
      throw std::logic_error("state machine: ChangeState(\"" + type.Name() + "\") before a start state was set");
    TBaseState* next = it->second.get();
    current_->RaiseEvent(StateEventType::PreExit);
    current_->Exit();
    current_->RaiseEvent(StateEventType::PostExit);
    current_ = next;
    current_->RaiseEvent(StateEventType::PreEnter);
    current_->Enter();
    current_->RaiseEvent(StateEventType::PostEnter);
  }

  void SignUpStateEvent(const Handler& action, const TStateType& stateType, StateEventType stateEventType) {
    if (auto* s = Find(stateType)) s->SignUpEvent(stateEventType, action);
  }
  void SignOutStateEvent(const Handler& action, const TStateType& stateType, StateEventType stateEventType) {
    if (auto* s = Find(stateType)) s->SignOutEvent(stateEventType, action);
  }

  const StateMap& States() const { return states_; }
  TBaseState* CurrentState() const { return current_; }

 private:
  TBaseState* Find(const TStateType& type) const {
    auto it = states_.find(type.Index());
    return it == states_.end() ? nullptr : it->second.get();
  }

  StateMap states_;
  TBaseState* current_ = nullptr;
};

}  // namespace Quillmark::Core
