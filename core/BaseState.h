#pragma once
// Base of the states of a StateMachine: an owner (the component that runs the machine), the
// state's identifier, enter and exit work, and four notification lists that receive the owner
// before and after each exit and enter. States are owned by their machine and live as long as it.
#include "core/DelegateList.h"

namespace Quillmark::Core {

enum class StateEventType { PreExit = 0, PostExit = 1, PreEnter = 2, PostEnter = 3 };

template <class TOwner, class TStateType>
class BaseState {
 public:
  using Handler = Delegate<void(TOwner*)>;

  BaseState(TOwner* stateOwner, TStateType stateType) : owner(stateOwner), type(std::move(stateType)) {}
  virtual ~BaseState() = default;
  BaseState(const BaseState&) = delete;
  BaseState& operator=(const BaseState&) = delete;

  virtual void Enter() = 0;
  virtual void Exit() = 0;

  // Runs the list of that kind with the owner; any other value does nothing.
  void RaiseEvent(StateEventType eventType) {
    if (auto* list = ListOf(eventType)) list->Invoke(owner);
  }
  // Appends to the list of that kind (a handler already there runs twice).
  void SignUpEvent(StateEventType eventType, const Handler& onEvent) {
    if (auto* list = ListOf(eventType)) list->Add(onEvent);
  }
  // Removes the last occurrence from the list of that kind.
  void SignOutEvent(StateEventType eventType, const Handler& onEvent) {
    if (auto* list = ListOf(eventType)) list->Remove(onEvent);
  }

  TOwner* owner;
  TStateType type;

 private:
  DelegateList<void(TOwner*)>* ListOf(StateEventType eventType) {
    switch (eventType) {
      case StateEventType::PreExit:
        return &preExitEvent_;
      case StateEventType::PostExit:
        return &postExitEvent_;
      case StateEventType::PreEnter:
        return &preEnterEvent_;
      case StateEventType::PostEnter:
        return &postEnterEvent_;
    }
    return nullptr;
  }

  DelegateList<void(TOwner*)> preExitEvent_;
  DelegateList<void(TOwner*)> postExitEvent_;
  DelegateList<void(TOwner*)> preEnterEvent_;
  DelegateList<void(TOwner*)> postEnterEvent_;
};

}  // namespace Quillmark::Core
