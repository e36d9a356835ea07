// A subscription set removes on Clear exactly the (event, handler) pairs it added, whoever else
// subscribed the same handler, whatever the component's state says by then.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AdPlayback.h"
#include "core/GameAction.h"
#include "core/SubscriptionSet.h"
#include "core/Vector3EventDelegate.h"

using namespace Quillmark::Core;

namespace {

std::string calls;

struct Probe {
  char letter;
  void Handle(int) { calls += letter; }
  void HandleAd() { calls += static_cast<char>(letter - 'a' + 'A'); }
};

TEST(SubscriptionSet, ClearRemovesWhatTheSetAddedAndNothingElse) {
  // Ops, three characters each: who ('s' the set, 'o' someone else adding straight to the event),
  // which handler (a, b), which event (1, 2). After the set's Clear, both events are raised.
  struct Case {
    std::string ops;
    std::string afterClear;
  };
  const std::vector<Case> cases = {
      {"sa1 sb2", ""},      {"sa1 sa2", ""}, {"sa1 oa1", "a"},  // the other subscription of the same handler stays
      {"oa1 sa1", "a"},                                         // whichever came first
      {"sa1 sa1 oa1", "a"},                                     // added twice by the set: both go
      {"ob2 sa1", "b"},     {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ops);
    GameAction<int> one("OnOne"), two("OnTwo");
    Probe probes[] = {{'a'}, {'b'}};
    SubscriptionSet set;
    for (size_t i = 0; i + 3 <= c.ops.size(); i += 4) {
      GameAction<int>& e = c.ops[i + 2] == '1' ? one : two;
      GameAction<int>::Handler h{&probes[c.ops[i + 1] - 'a'], &Probe::Handle};
      if (c.ops[i] == 's')
        set.Add(e, h);
      else
        e += h;
    }
    set.Clear();
    EXPECT_TRUE(set.empty());
    calls.clear();
    one.Raise(0);
    two.Raise(0);
    EXPECT_EQ(calls, c.afterClear);
  }
}

// The pattern the set exists for: a component subscribes one handler only under a condition,
// and the condition has changed by the time it unsubscribes.
struct ConditionalListener {
  bool arcOn = false;
  SubscriptionSet subscriptions;
  void Enable(GameAction<int>& liftOff, GameAction<int>& arcClicked) {
    subscriptions.Add(liftOff, {this, &ConditionalListener::OnLiftOff});
    if (arcOn) subscriptions.Add(arcClicked, {this, &ConditionalListener::OnArcClicked});
  }
  void Disable() { subscriptions.Clear(); }
  void OnLiftOff(int) { calls += 'l'; }
  void OnArcClicked(int) { calls += 'c'; }
};

TEST(SubscriptionSet, AHandlerAddedUnderAConditionThatChangedIsStillRemoved) {
  GameAction<int> liftOff("OnLiftOff"), arcClicked("OnArcClicked");
  struct Case {
    bool onAtEnable;
    bool onAtDisable;
  };
  for (const Case& c : std::vector<Case>{{true, false}, {false, true}, {true, true}, {false, false}}) {
    SCOPED_TRACE(testing::Message() << c.onAtEnable << " then " << c.onAtDisable);
    ConditionalListener listener;
    listener.arcOn = c.onAtEnable;
    listener.Enable(liftOff, arcClicked);
    EXPECT_EQ(arcClicked.HandlerCount(), c.onAtEnable ? 1 : 0);
    listener.arcOn = c.onAtDisable;
    listener.Disable();
    EXPECT_EQ(liftOff.HandlerCount(), 0);
    EXPECT_EQ(arcClicked.HandlerCount(), 0);
  }
}

TEST(SubscriptionSet, TakesPlainHandlerListsAndTheQueryEventToo) {
  Probe probe{'a'};
  struct Answer {
    glm::vec3 At() { return {1, 2, 3}; }
  } answer;
  Vector3EventDelegate where;
  {
    SubscriptionSet set;
    set.Add(AdPlayback::OnAnyAdVideoStarted, {&probe, &Probe::HandleAd});
    set.Add(where, {&answer, &Answer::At});
    EXPECT_EQ(set.size(), 2);
    calls.clear();
    AdPlayback::OnAnyAdVideoStarted.Invoke();
    EXPECT_EQ(calls, "A");
    EXPECT_EQ(where.Invoke(), glm::vec3(1, 2, 3));
  }  // a set that goes away clears itself
  EXPECT_TRUE(AdPlayback::OnAnyAdVideoStarted.empty());
  EXPECT_TRUE(where.empty());
}

TEST(SubscriptionSet, AHandlerMayClearItsOwnSetWhileTheEventRaises) {
  GameAction<int> e("OnTest");
  struct SelfClearing {
    SubscriptionSet subscriptions;
    void Handle(int) {
      calls += 's';
      subscriptions.Clear();  // the component disables itself in the middle of the raise
    }
  } self;
  Probe after{'b'};
  self.subscriptions.Add(e, {&self, &SelfClearing::Handle});
  e += {&after, &Probe::Handle};
  calls.clear();
  e.Raise(0);
  EXPECT_EQ(calls, "sb");
  calls.clear();
  e.Raise(0);
  EXPECT_EQ(calls, "b");
  EXPECT_EQ(e.HandlerCount(), 1);
}

TEST(SubscriptionSet, ASetClearedAndFilledAgainRemovesOnlyTheNewPairs) {
  GameAction<int> one("OnOne"), two("OnTwo");
  Probe a{'a'}, b{'b'};
  SubscriptionSet set;
  set.Add(one, {&a, &Probe::Handle});
  set.Clear();
  one += {&a, &Probe::Handle};  // someone else's now
  set.Add(two, {&b, &Probe::Handle});
  set.Clear();
  calls.clear();
  one.Raise(0);
  two.Raise(0);
  EXPECT_EQ(calls, "a");
}

}  // namespace
