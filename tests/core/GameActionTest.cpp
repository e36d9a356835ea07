#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameAction.h"
#include "core/TestGameAction.h"

using namespace Quillmark::Core;

namespace {

std::string calls;  // what the handlers of a test did, one letter each

struct Probe {
  char letter;
  void Handle(int) { calls += letter; }
  void HandleConst(int) const { calls += static_cast<char>(letter - 'a' + 'A'); }
  void HandleNoexcept(int) noexcept { calls += letter; }
};
void FreeHandler(int) { calls += 'f'; }

// Applies "+a -b +B +f ..." to an event: + adds, - removes; a/b/c are Probe members made with
// the constructor form, A/B/C the same members made with Bind, f the free function.
template <class Event>
void Apply(Event& e, const std::string& ops, Probe* probes) {
  for (size_t i = 0; i + 1 < ops.size(); i += 3) {
    char op = ops[i], who = ops[i + 1];
    typename Event::Handler h;
    if (who == 'f')
      h = &FreeHandler;
    else if (who >= 'a' && who <= 'c')
      h = {&probes[who - 'a'], &Probe::Handle};
    else
      h = Bind<&Probe::Handle>(&probes[who - 'A']);
    if (op == '+')
      e += h;
    else
      e -= h;
  }
}

}  // namespace

TEST(GameAction, SubscribeAndUnsubscribeFollowIdentityAndOrder) {
  struct Case {
    std::string ops;
    std::string raised;
  };
  const std::vector<Case> cases = {
      {"+a +a", "aa"},        // added twice runs twice
      {"+a +a -a", "a"},      // one removal leaves one
      {"+a +b +a -a", "ab"},  // the last occurrence goes, the order of the rest stays
      {"+a +b -c", "ab"},     // removing an absent handler changes nothing
      {"-a", ""},             // removing from an empty list
      {"+a -A", ""},          // made separately (and differently) for the same object and method
      {"+A +b -a", "b"},
      {"+f +a -f", "a"},  // free functions have identity too
      {"+a +b +c -b +b", "acb"},
  };
  // Both event families share one body, so they follow the same rules.
  auto check = [&](auto& e, const Case& c) {
    Probe probes[] = {{'a'}, {'b'}, {'c'}};
    Apply(e, c.ops, probes);
    calls.clear();
    e.Raise(0);
    // Bind-made handlers call the same method, so they log the same letter.
    EXPECT_EQ(calls, c.raised);
    EXPECT_EQ(e.HandlerCount(), static_cast<int>(c.raised.size()));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ops);
    GameAction<int> game("OnTest");
    check(game, c);
    Quillmark::Test::GameAction<int> wide("OnTest");
    check(wide, c);
  }
}

TEST(GameAction, ConstMethodsAndPayloadsArePassedThrough) {
  Action destroyList;
  GameAction<std::string, int> e("OnTest", destroyList);
  struct Sink {
    std::vector<std::string> got;
    void Handle(const std::string& s, int n) { got.push_back(s + std::to_string(n)); }
  } sink;
  Probe p{'a'};
  GameAction<int> ints("OnInts");
  ints += {&p, &Probe::HandleConst};
  ints -= {static_cast<const Probe*>(&p), &Probe::HandleConst};
  EXPECT_EQ(ints.HandlerCount(), 0);
  ints += {&p, &Probe::HandleNoexcept};
  ints -= Bind<&Probe::HandleNoexcept>(&p);
  EXPECT_EQ(ints.HandlerCount(), 0);

  e += {&sink, &decltype(sink)::Handle};
  const std::string longText = "THERE IS NO FREE SLOT ON DESK";
  e.Raise(longText, 3);
  EXPECT_EQ(sink.got, std::vector<std::string>{"THERE IS NO FREE SLOT ON DESK3"});
}

namespace {

// Handler b changes the event while it runs; a and c only record.
struct Changer {
  GameAction<int>* event;
  Probe* probes;
  std::string action;
  void Act(int) {
    calls += 'b';
    if (action == "remove self") *event -= {this, &Changer::Act};
    if (action == "add d") *event += {&probes[3], &Probe::Handle};
    if (action == "destroy") event->DestroyEvent();
    if (action == "remove c") *event -= {&probes[2], &Probe::Handle};
    if (action == "raise again") {
      action.clear();
      event->Raise(0);  // a nested raise runs the whole current list
    }
  }
};

}  // namespace

TEST(GameAction, ARaiseRunsTheListAsItStoodWhenItStarted) {
  struct Case {
    std::string action;
    std::string first;
    std::string second;
  };
  const std::vector<Case> cases = {
      {"remove self", "abc", "ac"}, {"add d", "abc", "abcd"},         {"destroy", "abc", ""},
      {"remove c", "abc", "ab"},    {"raise again", "ababcc", "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    Probe probes[] = {{'a'}, {'x'}, {'c'}, {'d'}};
    GameAction<int> e("OnTest");
    Changer changer{&e, probes, c.action};
    e += {&probes[0], &Probe::Handle};
    e += {&changer, &Changer::Act};
    e += {&probes[2], &Probe::Handle};
    calls.clear();
    e.Raise(0);
    EXPECT_EQ(calls, c.first);
    changer.action.clear();
    calls.clear();
    e.Raise(0);
    EXPECT_EQ(calls, c.second);
  }
}

TEST(GameAction, AThrowingHandlerEndsTheRaiseAndReachesTheCaller) {
  GameAction<int> e("OnTest");
  Probe a{'a'}, c{'c'};
  struct Thrower {
    void Handle(int) { throw std::runtime_error("boom"); }
  } thrower;
  e.postRaiseAction = [] { calls += 'p'; };
  e += {&a, &Probe::Handle};
  e += {&thrower, &Thrower::Handle};
  e += {&c, &Probe::Handle};
  calls.clear();
  EXPECT_THROW(e.Raise(0), std::runtime_error);
  EXPECT_EQ(calls, "a");  // neither c nor the post-raise hook ran

  // The list is intact and editable afterwards.
  e -= {&thrower, &Thrower::Handle};
  calls.clear();
  e.Raise(0);
  EXPECT_EQ(calls, "acp");
}

TEST(GameAction, HooksRunAroundTheHandlersEvenWithNone) {
  GameAction<> e("OnTest");
  e.preRaiseAction = [] { calls += '<'; };
  e.postRaiseAction = [] { calls += '>'; };
  calls.clear();
  e.Raise();
  EXPECT_EQ(calls, "<>");
  auto sub = e.Listen([] { calls += 'h'; });
  e.DestroyEvent();  // hooks and name stay
  e.Raise();
  EXPECT_EQ(calls, "<><>");
  EXPECT_EQ(e.name, "OnTest");
}

namespace {
// An event that records when its creator's destroy list reaches it.
struct RecordingEvent final : GameActionBase {
  RecordingEvent(std::string n, Action& list, std::vector<std::string>& log) : GameActionBase(std::move(n)), log_(log) {
    JoinDestroyList(list);
  }
  void DestroyEvent() override { log_.push_back(name); }
  int HandlerCount() const override { return 0; }
  std::vector<std::string>& log_;
};
}  // namespace

TEST(GameAction, TheDestroyListClearsItsEventsInCreationOrderAndNoOthers) {
  Action destroyList;
  std::vector<std::string> log;
  RecordingEvent first("first", destroyList, log);
  GameAction<int> bound("bound", destroyList);
  GameAction<int> nameOnly("nameOnly");
  RecordingEvent last("last", destroyList, log);
  Probe p{'a'};
  bound += {&p, &Probe::Handle};
  nameOnly += {&p, &Probe::Handle};

  destroyList.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(bound.HandlerCount(), 0);
  EXPECT_EQ(nameOnly.HandlerCount(), 1);

  bound += {&p, &Probe::Handle};  // a handler added afterwards is called normally
  calls.clear();
  bound.Raise(1);
  EXPECT_EQ(calls, "a");
}

TEST(GameAction, SubscriptionsUnsubscribeWhenTheyGoEvenDuringARaise) {
  GameAction<int> e("OnTest");
  Probe c{'c'};
  Subscription self;
  Subscription member = Subscription::To(e, {&c, &Probe::Handle});
  {
    auto scoped = e.Listen([](int) { calls += 's'; });
    self = e.Listen([&self](int v) {
      calls += 'l';
      self.Reset();  // drops itself while it runs
      calls += static_cast<char>('0' + v);
    });
    calls.clear();
    e.Raise(1);
    EXPECT_EQ(calls,
              "cs"
              "l1");
  }
  calls.clear();
  e.Raise(2);
  EXPECT_EQ(calls, "c");
  member.Reset();
  EXPECT_EQ(e.HandlerCount(), 0);
  EXPECT_FALSE(member.active());
}

// Regression: a lambda listener reset during a raise used to be skipped for the rest of that
// raise, while a member handler removed the same way still ran.
TEST(GameAction, AHandlerDroppedDuringARaiseStillRunsInThatRaiseWhateverItsKind) {
  struct Case {
    std::string name;
    // Subscribes the later handler ('2') and returns how the first handler drops it.
    std::function<std::function<void()>(GameAction<>&, Subscription&)> subscribe;
  };
  struct Later {
    void Handle() { calls += '2'; }
  };
  static Later member;
  const std::vector<Case> cases = {
      {"lambda listener reset",
       [](GameAction<>& e, Subscription& s) {
         s = e.Listen([] { calls += '2'; });
         return std::function<void()>([&s] { s.Reset(); });
       }},
      {"lambda listener destroyed",
       [](GameAction<>& e, Subscription& s) {
         s = e.Listen([] { calls += '2'; });
         return std::function<void()>([&s] { s = Subscription(); });
       }},
      {"member handler removed",
       [](GameAction<>& e, Subscription&) {
         e += {&member, &Later::Handle};
         return std::function<void()>([&e] { e -= {&member, &Later::Handle}; });
       }},
      {"member subscription reset",
       [](GameAction<>& e, Subscription& s) {
         s = Subscription::To(e, {&member, &Later::Handle});
         return std::function<void()>([&s] { s.Reset(); });
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameAction<> e("OnTest");
    Subscription first, second;
    std::function<void()> drop;
    first = e.Listen([&] {
      calls += '1';
      if (drop) std::exchange(drop, nullptr)();
    });
    drop = c.subscribe(e, second);
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, "12") << "the raise runs the list as it stood when it began";
    EXPECT_EQ(e.HandlerCount(), 1);
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, "1") << "and the next raise no longer has it";
  }
}

TEST(GameAction, AListenerDroppedInANestedRaiseRunsInEveryRaiseAlreadyRunning) {
  GameAction<> e("OnTest");
  Subscription later;
  bool nested = false;
  auto first = e.Listen([&] {
    calls += '1';
    if (nested) return;
    nested = true;
    e.Raise();  // inner raise: drops the later listener, which both raises still run
  });
  auto dropper = e.Listen([&] {
    calls += 'd';
    later.Reset();
  });
  later = e.Listen([] { calls += '2'; });
  calls.clear();
  e.Raise();
  EXPECT_EQ(calls,
            "1"     // the outer raise, which starts the nested one
            "1d2"   // the nested raise
            "d2");  // the outer raise goes on with its own list
  calls.clear();
  e.Raise();
  EXPECT_EQ(calls, "1d");
}

// Regression: the null checks were asserts, compiled out of the ci build, so a null handler was
// accepted and the next raise crashed far from the code that subscribed it.
TEST(GameAction, ANullHandlerIsRefusedBeforeTheListChanges) {
  struct Case {
    std::string name;
    std::function<void(GameAction<int>&)> subscribe;
  };
  using H = GameAction<int>::Handler;
  const std::vector<Case> cases = {
      {"default handler added", [](GameAction<int>& e) { e += H{}; }},
      {"default handler removed", [](GameAction<int>& e) { e -= H{}; }},
      {"bound to no object", [](GameAction<int>& e) { e += Bind<&Probe::Handle>(static_cast<Probe*>(nullptr)); }},
      {"member of no object",
       [](GameAction<int>& e) {
         e += {static_cast<Probe*>(nullptr), &Probe::Handle};
       }},
      {"no member function",
       [](GameAction<int>& e) {
         Probe p{'p'};
         void (Probe::*none)(int) = nullptr;
         e += {&p, none};
       }},
      {"no free function", [](GameAction<int>& e) { e += H(static_cast<void (*)(int)>(nullptr)); }},
      {"subscription to no handler", [](GameAction<int>& e) { auto s = Subscription::To(e, H{}); }},
      {"empty listener", [](GameAction<int>& e) { auto s = e.Listen(std::function<void(int)>{}); }},
      {"null listener function", [](GameAction<int>& e) { auto s = e.Listen(static_cast<void (*)(int)>(nullptr)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameAction<int> e("OnTest");
    Probe a{'a'};
    e += {&a, &Probe::Handle};
    EXPECT_THROW(c.subscribe(e), std::invalid_argument);
    EXPECT_EQ(e.HandlerCount(), 1);
    calls.clear();
    e.Raise(0);
    EXPECT_EQ(calls, "a");
  }
}

TEST(WideGameAction, RaiseTypesChooseTheHooks) {
  using Quillmark::Test::GameAction;
  using Quillmark::Test::GameActionBase;
  struct Case {
    GameActionBase::RaiseType type;
    std::string raised;
  };
  const std::vector<Case> cases = {
      {GameActionBase::RaiseType::Pre, "xh"},
      {GameActionBase::RaiseType::Post, "hx"},
      {GameActionBase::RaiseType::All, "xhx"},
      {static_cast<GameActionBase::RaiseType>(7), "h"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Action destroyList;
    GameAction<int, int, int, int, int, int, int> e(
        "OnSeven", [] { calls += 'x'; }, c.type, destroyList);
    int sum = 0;
    auto sub = e.Listen([&](int a, int b, int cc, int d, int f, int g, int h) {
      sum = a + b + cc + d + f + g + h;
      calls += 'h';
    });
    calls.clear();
    e.Raise(1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(calls, c.raised);
    EXPECT_EQ(sum, 28);
    destroyList.Invoke();
    EXPECT_EQ(e.HandlerCount(), 0);
  }
  GameAction<> both(
      "OnBoth", [] { calls += '<'; }, [] { calls += '>'; });
  calls.clear();
  both.Raise();
  EXPECT_EQ(calls, "<>");
}
