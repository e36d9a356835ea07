#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StateMachine.h"
#include "core/StateType.h"

using namespace Quillmark::Core;

namespace {

struct StepType : StateType<StepType> {
  explicit StepType(std::string n) : StateType(std::move(n)) {}
};
struct OtherType : StateType<OtherType> {
  explicit OtherType(std::string n) : StateType(std::move(n)) {}
};

// Identifiers are made once, like the tutorial's; the counter is per class.
const StepType A("A"), B("B"), C("C");
const OtherType Other("Other");

// The owner records every step of every transition; a state may be told to change state again
// from inside one of its steps.
struct Owner {
  std::vector<std::string> log;
  std::function<void()> hook;  // run (once) from the step named in hookAt
  std::string hookAt;
  void Note(const std::string& what) {
    log.push_back(what);
    if (what == hookAt && hook) std::exchange(hook, nullptr)();
  }
  void PostEnterSeen(Owner*) { Note("postEnterHandler"); }
};

struct Step : BaseState<Owner, StepType> {
  Step(Owner* o, const StepType& t) : BaseState(o, t) {
    for (auto kind :
         {StateEventType::PreExit, StateEventType::PostExit, StateEventType::PreEnter, StateEventType::PostEnter})
      SignUpEvent(kind, Handler::Of<&Step::Notify>(this));
  }
  void Enter() override { owner->Note(type.Name() + ".Enter"); }
  void Exit() override { owner->Note(type.Name() + ".Exit"); }
  void Notify(Owner*) { owner->Note(type.Name() + ".event"); }
};

using Machine = StateMachine<Owner, Step, StepType>;

std::vector<std::unique_ptr<Step>> Steps(Owner& o, std::initializer_list<const StepType*> types) {
  std::vector<std::unique_ptr<Step>> v;
  for (auto* t : types) v.push_back(std::make_unique<Step>(&o, *t));
  return v;
}

}  // namespace

TEST(StateType, IndicesCountPerClassAndEqualityNeedsTheSameClass) {
  EXPECT_EQ(A.Index(), 0);
  EXPECT_EQ(B.Index(), 1);
  EXPECT_EQ(C.Index(), 2);
  EXPECT_EQ(Other.Index(), 0);
  EXPECT_FALSE(A.Equals(Other));
  EXPECT_TRUE(A.Equals(StepType(A)));  // a copy keeps the index
  EXPECT_EQ(B.CompareTo(C), -1);
  EXPECT_EQ(C.ToString(), "C");
}

TEST(StateMachine, AddStatesStopsAtTheFirstDuplicateIndex) {
  Owner o;
  Machine m;
  auto steps = Steps(o, {&A, &B, &A, &C});
  m.AddStates(std::move(steps));
  ASSERT_EQ(m.States().size(), 2u);
  EXPECT_TRUE(m.States().count(0) && m.States().count(1));
  EXPECT_FALSE(m.States().count(2));
  m.ChangeState(C);  // unregistered: nothing happens
  EXPECT_EQ(m.CurrentState(), nullptr);
}

TEST(StateMachine, TransitionsRunEveryStepInOrder) {
  struct Case {
    std::string name;
    const StepType* to;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"to another state", &B, {"A.event", "A.Exit", "A.event", "B.event", "B.Enter", "B.event"}},
      {"to the current state", &A, {"A.event", "A.Exit", "A.event", "A.event", "A.Enter", "A.event"}},
      {"to an unregistered state", &C, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owner o;
    Machine m;
    m.Init(A, Steps(o, {&A, &B}));
    EXPECT_EQ(o.log, (std::vector<std::string>{"A.event", "A.Enter", "A.event"}));
    o.log.clear();
    m.ChangeState(*c.to);
    EXPECT_EQ(o.log, c.expected);
  }
}

TEST(StateMachine, ANestedChangeRunsAtOnceAndTheOuterOneGoesOnWithWhateverIsCurrent) {
  Owner o;
  Machine m;
  m.Init(A, Steps(o, {&A, &B, &C}));
  o.log.clear();
  o.hookAt = "A.Exit";
  o.hook = [&] { m.ChangeState(C); };
  m.ChangeState(B);
  const std::vector<std::string> expected = {
      "A.event", "A.Exit",              // outer: pre-exit and exit of A
      "A.event", "A.Exit",  "A.event",  // nested: A exits again
      "C.event", "C.Enter", "C.event",  // nested: C is entered
      "C.event",                        // outer post-exit now lands on C
      "B.event", "B.Enter", "B.event",  // outer: B is entered
  };
  EXPECT_EQ(o.log, expected);
  EXPECT_EQ(m.CurrentState()->type.Name(), "B");
}

TEST(StateMachine, StateEventsSignedUpThroughTheMachineRunOnEveryEntry) {
  Owner o;
  Machine m;
  m.Init(A, Steps(o, {&A, &B}));
  Machine::Handler seen = Machine::Handler::Of<&Owner::PostEnterSeen>(&o);
  m.SignUpStateEvent(seen, B, StateEventType::PostEnter);
  m.SignUpStateEvent(seen, C, StateEventType::PostEnter);  // unregistered: ignored
  o.log.clear();
  m.ChangeState(B);
  m.ChangeState(A);
  m.ChangeState(B);
  auto count = std::count(o.log.begin(), o.log.end(), "postEnterHandler");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(o.log[5], "B.event");  // the state's own list came first, then the new handler
  EXPECT_EQ(o.log[6], "postEnterHandler");
  m.SignOutStateEvent(seen, B, StateEventType::PostEnter);
  o.log.clear();
  m.ChangeState(B);
  EXPECT_EQ(std::count(o.log.begin(), o.log.end(), "postEnterHandler"), 0);
}
