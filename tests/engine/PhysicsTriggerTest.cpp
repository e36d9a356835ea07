#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// Fault: triggers were tested only at the poses each step found, up to 1.7 units apart at 50
// units a second and 30 frames a second, so thin triggers were flown through and enter came a
// frame late. Each body's way since the last step is swept now.
TEST(PhysicsTunnelling, TriggersMissAFastBody) {
  // Climbs along +y: by its transform in Update (as the flight moves the rocket) or by velocity.
  class Climber : public Component {
   public:
    float speed = 0.0f;
    void Update() override { transform().localPosition.y += speed * world().time.deltaTime; }
  };
  struct Trigger {
    const char* name;
    bool box;
    glm::vec3 size;  // box edges, or the radius in x
  };
  struct Body {
    const char* name;
    bool box;
    float radius;  // or half the box edge
  };
  const std::vector<Trigger> triggers = {
      {"a 0.1-thick gate", true, {4.0f, 0.1f, 4.0f}},
      {"a 0.5 box", true, {0.5f, 0.5f, 0.5f}},
      {"a 0.6 sphere", false, {0.6f, 0.0f, 0.0f}},
  };
  const std::vector<Body> bodies = {
      {"a 0.5 ball", false, 0.5f}, {"a 0.3 ball", false, 0.3f}, {"a 0.4 box", true, 0.2f}};
  const float speeds[] = {10.0f, 25.0f, 50.0f, 80.0f};
  const int rates[] = {20, 30, 60};
  constexpr int kPhases = 50;
  int misses = 0, late = 0, runs = 0;
  for (const Trigger& t : triggers)
    for (const Body& b : bodies)
      for (float speed : speeds)
        for (int fps : rates)
          for (bool byVelocity : {false, true})
            for (int phase = 0; phase < kPhases; ++phase) {
              World world;
              Journal journal = std::make_shared<std::vector<std::string>>();
              GameObject* trigger = world.CreateObject("trigger");
              if (t.box)
                AddBox(trigger, t.size, true);
              else
                AddSphere(trigger, t.size.x, true);
              auto* ear = trigger->AddComponent<TriggerRecorder>(journal);
              GameObject* rocket = world.CreateObject("rocket");
              const float frameWay = speed / static_cast<float>(fps);
              rocket->transform().localPosition = {0.0f, -6.0f - frameWay * static_cast<float>(phase) / kPhases, 0.0f};
              if (b.box)
                AddBox(rocket, glm::vec3(2.0f * b.radius), false);
              else
                AddSphere(rocket, b.radius, false);
              Rigidbody* body = AddFloatingBody(rocket);
              if (byVelocity) {
                body->velocity = {0.0f, speed, 0.0f};
              } else {
                body->isKinematic = true;
                rocket->AddComponent<Climber>()->speed = speed;
              }
              // Where the rocket's centre is when it first touches the trigger.
              const float contact = -(t.box ? t.size.y * 0.5f : t.size.x) - b.radius;
              float enteredAt = 1e9f;
              ear->onEnter = [&](Collider&) { enteredAt = rocket->transform().position().y; };
              const int frames = static_cast<int>(14.0f / frameWay) + 2;
              for (int i = 0; i < frames; ++i) world.Tick(1.0 / fps);
              ++runs;
              const long enters = std::count(journal->begin(), journal->end(), "trigger enter rocket");
              const long exits = std::count(journal->begin(), journal->end(), "trigger exit rocket");
              if (enters != 1 || exits != 1) {
                ++misses;
                ADD_FAILURE() << t.name << " by " << b.name << " at " << speed << " u/s, " << fps << " fps"
                              << (byVelocity ? " (velocity)" : " (moved)") << ", phase " << phase << ": " << enters
                              << " enters, " << exits << " exits";
                continue;
              }
              // On the step the way first touches: the rocket is past the contact now, and was short
              // of it at the step before. Moved in Update, it went up to as many frames' ways as a
              // fixed step can span (two at 60 frames a second, where some frames have no step).
              const float fixed = world.time.fixedDeltaTime;
              const float stepWay = byVelocity ? speed * fixed : frameWay * std::ceil(fixed * fps - 1e-4f);
              if (!(enteredAt >= contact - 1e-3f && enteredAt - stepWay < contact + 1e-3f)) {
                ++late;
                ADD_FAILURE() << t.name << " by " << b.name << " at " << speed << " u/s, " << fps << " fps"
                              << (byVelocity ? " (velocity)" : " (moved)") << ", phase " << phase << ": entered at "
                              << enteredAt << ", contact at " << contact;
              }
            }
  EXPECT_EQ(misses, 0) << "of " << runs;
  EXPECT_EQ(late, 0) << "of " << runs;
}

TEST(PhysicsTunnelling, AResetSweepJumpsWithoutTouchingWhatLiesBetween) {
  World world;
  Journal journal = std::make_shared<std::vector<std::string>>();
  GameObject* gate = world.CreateObject("gate");
  AddBox(gate, {4.0f, 0.1f, 4.0f}, true);
  gate->AddComponent<TriggerRecorder>(journal);
  GameObject* rocket = world.CreateObject("rocket");
  rocket->transform().localPosition = {0.0f, -5.0f, 0.0f};
  AddSphere(rocket, 0.5f, false);
  Rigidbody* body = AddFloatingBody(rocket);
  body->isKinematic = true;
  Steps(world, 2);
  rocket->transform().localPosition = {0.0f, 5.0f, 0.0f};  // back to the pad above, say
  body->ResetSweep();
  Steps(world, 2);
  EXPECT_TRUE(journal->empty());
  rocket->transform().localPosition = {0.0f, -5.0f, 0.0f};  // without a reset: swept through
  Steps(world, 2);
  EXPECT_EQ(*journal, (Lines{"gate enter rocket", "gate exit rocket"}));
}

TEST(PhysicsTriggerDestroy, DestroyingDuringAnOverlapSendsNothingMore) {
  enum class Who { Ball, Gate };
  struct Case {
    const char* what;
    Who victim;
    Who destroyer;     // whose enter callback destroys the victim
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
