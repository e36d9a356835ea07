#include <gtest/gtest.h>

#include "engine/physics/PhysicsSystem.h"
#include "tests/engine/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;
using Lines = std::vector<std::string>;

namespace {

class PhysicsTrigger : public ::testing::Test {
 protected:
  World world;
  Journal journal = std::make_shared<std::vector<std::string>>();

  // A 2x2x2 trigger box at the origin that records what it hears.
  GameObject* MakeGate() {
    GameObject* gate = world.CreateObject("gate");
    AddBox(gate, glm::vec3(2.0f), true);
    gate->AddComponent<TriggerRecorder>(journal);
    return gate;
  }
  // A ball of radius 0.5 with a floating body, moving along +x at 5 units/s (0.1 a step).
  GameObject* MakeBall(float x) {
    GameObject* ball = world.CreateObject("ball");
    ball->transform().localPosition = {x, 0.0f, 0.0f};
    AddSphere(ball, 0.5f, false);
    AddFloatingBody(ball)->velocity = {5.0f, 0.0f, 0.0f};
    return ball;
  }
};

TEST_F(PhysicsTrigger, BallPassingThroughAGateEntersOnceAndExitsOnce) {
  MakeGate();
  GameObject* ball = MakeBall(-3.05f);
  auto* recorder = ball->AddComponent<TriggerRecorder>(journal);
  float enteredAt = 0.0f;
  recorder->onEnter = [&](Collider&) { enteredAt = ball->transform().position().x; };

  Steps(world, 30);
  EXPECT_EQ(*journal, (Lines{"gate enter ball", "ball enter gate"}));
  // The first step at which the ball's edge is past the gate's face at x = -1.
  EXPECT_GT(enteredAt, -1.5f);
  EXPECT_LT(enteredAt, -1.4f);

  Steps(world, 50);  // well past the far side
  EXPECT_EQ(*journal, (Lines{"gate enter ball", "ball enter gate", "gate exit ball", "ball exit gate"}));
  EXPECT_EQ(PhysicsSystem::Of(world).overlapCount(), 0);
}

TEST(PhysicsTriggerRule, ATriggerAndABodyAreNeededForAPair) {
  struct Side {
    bool trigger;
    enum { None, Dynamic, Kinematic } body;
  };
  struct Case {
    const char* what;
    Side a, b;
    bool reports;
  };
  const std::vector<Case> cases = {
      {"trigger meets a solid body", {true, Side::None}, {false, Side::Dynamic}, true},
      {"trigger meets a kinematic body", {true, Side::None}, {false, Side::Kinematic}, true},
      {"trigger body meets a trigger", {true, Side::Dynamic}, {true, Side::None}, true},
      {"trigger meets a static solid", {true, Side::None}, {false, Side::None}, false},
      {"two static triggers", {true, Side::None}, {true, Side::None}, false},
      {"two solid bodies", {false, Side::Dynamic}, {false, Side::Dynamic}, false},
  };
  for (const Case& c : cases) {
    World world;
    Journal journal = std::make_shared<std::vector<std::string>>();
    int n = 0;
    for (const Side& side : {c.a, c.b}) {
      GameObject* go = world.CreateObject(n++ == 0 ? "a" : "b");
      AddSphere(go, 1.0f, side.trigger);
      go->AddComponent<TriggerRecorder>(journal);
      if (side.body != Side::None) {
        auto* rb = AddFloatingBody(go);
        rb->isKinematic = side.body == Side::Kinematic;
      }
    }
    Steps(world, 1);
    EXPECT_EQ(journal->size(), c.reports ? 2u : 0u) << c.what;
  }
}

TEST_F(PhysicsTrigger, DisabledComponentsAndCollidersHearNothing) {
  MakeGate();
  GameObject* ball = MakeBall(-0.2f);
  ball->AddComponent<TriggerRecorder>(journal, "ball/on");
  ball->AddComponent<TriggerRecorder>(journal, "ball/off")->SetEnabled(false);
  Steps(world, 40);
  EXPECT_EQ(*journal, (Lines{"gate enter ball", "ball/on enter gate", "gate exit ball", "ball/on exit gate"}));

  // A disabled collider makes no pair at all.
  journal->clear();
  GameObject* quiet = MakeBall(-0.2f);
  quiet->SetName("quiet");
  quiet->GetComponent<SphereCollider>()->SetEnabled(false);
  Steps(world, 40);
  EXPECT_TRUE(journal->empty());
}

TEST_F(PhysicsTrigger, ChildColliderReportsToItsBodysObjectToo) {
  MakeGate();
  GameObject* rocket = world.CreateObject("rocket");
  rocket->AddComponent<TriggerRecorder>(journal);
  AddFloatingBody(rocket);
  GameObject* nose = world.CreateObject("nose", &rocket->transform());
  AddSphere(nose, 0.5f, false);
  nose->AddComponent<TriggerRecorder>(journal);
  Steps(world, 1);
  EXPECT_EQ(*journal, (Lines{"gate enter nose", "nose enter gate", "rocket enter gate"}));
}

TEST_F(PhysicsTrigger, DeactivatingEndsTheOverlapForThePartnerOnly) {
  MakeGate();
  GameObject* ball = MakeBall(0.0f);
  ball->GetComponent<Rigidbody>()->velocity = glm::vec3(0.0f);
  ball->AddComponent<TriggerRecorder>(journal);
  Steps(world, 1);
  journal->clear();

  ball->SetActive(false);
  Steps(world, 2);
  EXPECT_EQ(*journal, (Lines{"gate exit ball"}));

  journal->clear();
  ball->SetActive(true);  // still inside: enters again
  Steps(world, 1);
  EXPECT_EQ(*journal, (Lines{"gate enter ball", "ball enter gate"}));
}

TEST(PhysicsTriggerDestroy, DestroyingDuringAnOverlapSendsNothingMore) {
  enum class Who { Ball, Gate };
  struct Case {
    const char* what;
    Who victim;
    Who destroyer;    // whose enter callback destroys the victim
    bool fromOutside;  // or the test destroys it between frames instead
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"ball destroys itself on enter", Who::Ball, Who::Ball, false, {"gate enter ball", "ball enter gate"}},
      {"gate destroys the ball on enter", Who::Ball, Who::Gate, false, {"gate enter ball"}},
      {"ball destroys the gate on enter", Who::Gate, Who::Ball, false, {"gate enter ball", "ball enter gate"}},
      {"test destroys the ball mid-overlap", Who::Ball, Who::Ball, true, {"gate enter ball", "ball enter gate"}},
      {"test destroys the gate mid-overlap", Who::Gate, Who::Ball, true, {"gate enter ball", "ball enter gate"}},
  };
  for (const Case& c : cases) {
    World world;
    Journal journal = std::make_shared<std::vector<std::string>>();
    GameObject* gate = world.CreateObject("gate");
    AddBox(gate, glm::vec3(2.0f), true);
    auto* gateEar = gate->AddComponent<TriggerRecorder>(journal);
    // Fast enough that the ball would leave the gate before the victim is flushed: within the
    // same frame (1 unit a step) or within the next one (0.5 a step).
    GameObject* ball = world.CreateObject("ball");
    ball->transform().localPosition = {c.fromOutside ? -1.95f : -2.45f, 0.0f, 0.0f};
    AddSphere(ball, 0.5f, false);
    AddFloatingBody(ball)->velocity = {c.fromOutside ? 25.0f : 50.0f, 0.0f, 0.0f};
    auto* ballEar = ball->AddComponent<TriggerRecorder>(journal);

    Ref<GameObject> victim = c.victim == Who::Ball ? ball : gate;
    if (!c.fromOutside) {
      auto* ear = c.destroyer == Who::Ball ? ballEar : gateEar;
      ear->onEnter = [&world, victim](Collider&) { world.Destroy(victim.Get()); };
    }
    // Four fixed steps a frame: the ones after the destroy must skip the victim.
    world.Tick(0.08);
    if (c.fromOutside) {
      world.Destroy(victim.Get());
      world.Tick(0.08);
    }
    Steps(world, 60);
    EXPECT_FALSE(victim) << c.what;
    EXPECT_EQ(*journal, c.expected) << c.what;
    EXPECT_EQ(PhysicsSystem::Of(world).overlapCount(), 0) << c.what;
  }
}

}  // namespace
