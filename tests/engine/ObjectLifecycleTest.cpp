// The object model's lifecycle: callback order across creation, activation, Start and
// destruction; deferred destroy; handles that read empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

namespace {

// Points at the running test's log, and is null outside the span from SetUp to TearDown.
std::vector<std::string>* gLog = nullptr;

// Writes one "id.Callback" entry for each callback it gets, so a test can compare the exact order
// of calls across several objects.
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* what) {
    // The fixture's world is destroyed after TearDown has cleared gLog, so a callback that comes
    // during that teardown must find nowhere to write and do nothing.
    if (gLog) gLog->push_back(id_ + "." + what);
  }
  std::string id_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  void Frame() { world.Tick(1.0 / 30.0); }
  // Hands over the entries and empties the log, so each check sees just what happened since the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
  engine::World world;
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectAwakesAndEnablesAtOnceThenStartsBeforeFirstUpdate) {
  auto* go = world.CreateObject("a");
  go->AddComponent<Recorder>("a");
  EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
  Frame();
  // Start waits for the first frame although Awake and OnEnable ran inside AddComponent; the
  // second frame shows that it does not run again.
  EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
  Frame();
  EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesAtFirstActivation) {
  auto* go = world.CreateObject("a");
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  Frame();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  // Both callbacks run inside SetActive itself, with no frame in between.
  EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (V{"a.OnDisable", "a.OnEnable"}));  // Awake only once
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndTheyResume) {
  auto* parent = world.CreateObject("p");
  auto* child = world.CreateObject("c", &parent->transform());
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  Frame();
  Take();
  parent->SetActive(false);
  // Parent first, then child, both on the way out and on the way back. The child's own flag stays
  // true throughout, which is how it comes back without anyone activating it.
  EXPECT_EQ(Take(), (V{"p.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  Frame();
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (V{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndNoStartUntilEnabled) {
  auto* go = world.CreateObject("a");
  auto* r = go->AddComponent<Recorder>("a");
  r->SetEnabled(false);
  // Throws away the entries from adding and disabling the component, so only what the frames do is
  // compared.
  Take();
  Frame();
  EXPECT_TRUE(Take().empty());
  r->SetEnabled(true);
  Frame();
  // Start did not run while the component was off. It comes in the first frame after enabling,
  // still ahead of Update.
  EXPECT_EQ(Take(), (V{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRunsDisableThenDestroy) {
  class Killer : public engine::Component {
   public:
    engine::GameObject* victim = nullptr;
    // The victim can still be used straight after Destroy, because the call only queues it.
    void Update() override {
      world().Destroy(victim);
      gLog->push_back(victim->IsDestroyed() ? "gone" : "still-there");
    }
  };
  // The killer is created first so that its Update comes before b's. Starts run ahead of the
  // updates, so b still gets its Start, but it is already queued when its own Update would be due.
  auto* a = world.CreateObject("a");
  a->AddComponent<Killer>();
  auto* b = world.CreateObject("b");
  b->AddComponent<Recorder>("b");
  a->GetComponent<Killer>()->victim = b;
  engine::Ref<engine::GameObject> ref(b);
  engine::Ref<Recorder> compRef(b->GetComponent<Recorder>());
  Take();
  Frame();
  // b stays reachable for the rest of the frame but gets no more updates; then disable and
  // destroy at the end.
  EXPECT_EQ(Take(), (V{"b.Start", "still-there", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_FALSE(ref);
  // A handle to a component empties along with the object that held it.
  EXPECT_FALSE(compRef);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
  auto* parent = world.CreateObject("p");
  auto* child = world.CreateObject("c", &parent->transform());
  child->AddComponent<Recorder>("c");
  engine::Ref<engine::GameObject> childRef(child);
  Take();
  world.Destroy(parent);
  // Even a frame of zero length carries out queued destroys. The child was queued before its first
  // frame, so it goes through OnDisable and OnDestroy without ever getting a Start.
  world.Tick(0.0);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(Take(), (V{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  class Spawner : public engine::Component {
   public:
    void Update() override {
      // Without this guard a further recorder would be added each frame and blur the second
      // frame's log.
      if (done) return;
      done = true;
      gameObject()->AddComponent<Recorder>("late");
    }
    bool done = false;
  };
  world.CreateObject("a")->AddComponent<Spawner>();
  Frame();
  EXPECT_EQ(Take(), (V{"late.Awake", "late.OnEnable"}));  // no LateUpdate before its Start
  Frame();
  EXPECT_EQ(Take(), (V{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
  world.CreateObject("1")->AddComponent<Recorder>("1");
  world.CreateObject("2")->AddComponent<Recorder>("2");
  Frame();
  Take();
  Frame();
  // The updates of all objects finish before the first LateUpdate, so a LateUpdate can rely on
  // what any object's Update did in that frame.
  EXPECT_EQ(Take(), (V{"1.Update", "2.Update", "1.LateUpdate", "2.LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInOneComponentDoesNotStopTheFrame) {
  class Thrower : public engine::Component {
   public:
    void Update() override { throw std::runtime_error("boom"); }
  };
  // The thrower is created first, so its exception comes before the recorder's Update. The
  // recorder's complete frame then shows that the exception was contained.
  world.CreateObject("t")->AddComponent<Thrower>();
  world.CreateObject("r")->AddComponent<Recorder>("r");
  Take();
  Frame();
  EXPECT_EQ(Take(), (V{"r.Start", "r.Update", "r.LateUpdate"}));
}

// Fault: a component enabled from another's OnEnable during an activation got its OnEnable
// before its Awake, so it read fields Awake had not set yet.
TEST_F(LifecycleTest, AwakeRunsBeforeTheFirstOnEnableOfAComponentEnabledDuringActivation) {
  class Enabler : public Recorder {
   public:
    Enabler() : Recorder("A") {}
    engine::Component* other = nullptr;
    void OnEnable() override {
      // Logs A's own entry before touching the other component, so B's entries come after it in
      // the expected order.
      Recorder::OnEnable();
      other->SetEnabled(true);
    }
  };
  auto* go = world.CreateObject("screen");
  go->SetActive(false);
  auto* a = go->AddComponent<Enabler>();
  auto* b = go->AddComponent<Recorder>("B");
  // Switched off while the object is inactive, so B has not had its Awake when A enables it in the
  // middle of the activation.
  b->SetEnabled(false);
  a->other = b;
  go->SetActive(true);
  // B gets its Awake on the spot, and the activation, still under way, must not enable it a second
  // time when it gets to B itself.
  EXPECT_EQ(Take(), (V{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (V{"A.OnDisable", "B.OnDisable", "A.OnEnable", "B.OnEnable"}));  // Awake once
}

// Fault: a child attached to a parent after the parent's Destroy() survived as a root with its
// position jumping, and a child detached from a queued parent still died. The rule: the
// hierarchy as it stands at the end of the frame decides, and reparenting keeps the world pose.
TEST_F(LifecycleTest, ReparentingAroundAQueuedDestroyFollowsTheHierarchyAtTheEndOfTheFrame) {
  struct Case {
    const char* what;
    bool startsUnderTheSlot;
    bool movedUnderTheSlot;  // else moved to the desk
    bool survives;
  };
  const std::vector<Case> cases = {
      {"moved off a slot that is going away", true, false, true},
      {"moved onto a slot that is going away", false, true, false},
      {"left on a slot that is going away", true, true, false},
      {"kept on the desk", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::World w;
    auto* desk = w.CreateObject("desk");
    desk->transform().localPosition = {0, 0, 0};
    auto* slot = w.CreateObject("slot", &desk->transform());
    slot->transform().localPosition = {-5, 0, 0};
    auto* module = w.CreateObject("module", c.startsUnderTheSlot ? &slot->transform() : &desk->transform());
    // Sets the world position, so under the slot at x = -5 the module's local x is 5. A move to
    // the desk that kept the local position would put it at x = 5, and the distance checks below
    // would catch that.
    module->transform().SetPosition({0, 2, 0});
    engine::Ref<engine::GameObject> ref(module);

    w.Destroy(slot);
    // Only the slot was passed to Destroy. The module reads as queued purely because of what
    // stands above it, so moving it changes the answer at once.
    EXPECT_EQ(module->destroyQueued(), c.startsUnderTheSlot);
    // In the last two rows the new parent is the one it already has, and that must leave both its
    // pose and its fate alone.
    module->transform().SetParent(c.movedUnderTheSlot ? &slot->transform() : &desk->transform());
    EXPECT_EQ(module->destroyQueued(), !c.survives);
    EXPECT_NEAR(glm::distance(module->transform().position(), glm::vec3(0, 2, 0)), 0.0f, 1e-5f);
    w.Tick(1.0 / 30.0);

    EXPECT_EQ(static_cast<bool>(ref), c.survives);
    // After the frame the module may be gone, so it is reached through the handle and no longer
    // through the raw pointer.
    if (ref) {
      EXPECT_EQ(ref->transform().parent(), &desk->transform());
      EXPECT_NEAR(glm::distance(ref->transform().position(), glm::vec3(0, 2, 0)), 0.0f, 1e-5f);
    }
  }
}

TEST_F(LifecycleTest, AnObjectAttachedToADyingParentByItsOnDestroyGoesTooWithoutJumping) {
  class Adopter : public engine::Component {
   public:
    engine::GameObject* orphan = nullptr;
    // Runs during the flush at the end of the frame, when the destruction of the parent is already
    // under way. The flush has to notice the newly attached child and take it as well.
    void OnDestroy() override {
      orphan->transform().SetParent(&transform());
      gLog->push_back("x=" + std::to_string(static_cast<int>(orphan->transform().position().x)));
    }
  };
  auto* parent = world.CreateObject("p");
  // Kept away from the origin so that a jump would show: an orphan that kept its local position on
  // being attached would log x=-5 instead of x=0.
  parent->transform().localPosition = {-5, 0, 0};
  auto* adopter = parent->AddComponent<Adopter>();
  auto* orphan = world.CreateObject("o");
  orphan->AddComponent<Recorder>("o");
  adopter->orphan = orphan;
  engine::Ref<engine::GameObject> ref(orphan);
  Take();
  world.Destroy(parent);
  Frame();
  EXPECT_FALSE(ref);
  // The orphan lives through a normal frame first, as it was still a root then. It is attached at
  // x=0, and only after that is it disabled and destroyed.
  EXPECT_EQ(Take(), (V{"o.Start", "o.Update", "o.LateUpdate", "x=0", "o.OnDisable", "o.OnDestroy"}));
}

TEST(TransformTest, EulerAnglesFollowZThenXThenYConvention) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 input;
    glm::vec3 expected;
  };
  const std::vector<Case> cases = {
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // +z turn takes +x toward +y
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // +y turn takes +z toward +x
      {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},   // +x turn takes +y toward +z
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // z first (x -> y), then y leaves y alone
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // z first (x -> y), then x (y -> z)
  };
  for (const auto& c : cases) {
    glm::vec3 out = engine::QuatFromEuler(c.euler) * c.input;
    EXPECT_NEAR(out.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(out.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(out.z, c.expected.z, 1e-5f);
    // Different angle triples can stand for the same rotation, above all with x at 90, where the z
    // and y turns act about the same axis. So the round trip is judged by where it sends a vector,
    // not by comparing angles.
    glm::vec3 back = engine::EulerFromQuat(engine::QuatFromEuler(c.euler));
    glm::vec3 again = engine::QuatFromEuler(back) * c.input;
    EXPECT_NEAR(glm::distance(again, out), 0.0f, 1e-4f);
  }
}

TEST(TransformTest, ChildFollowsParentAndReparentKeepsWorldPose) {
  engine::World world;
  auto* p = world.CreateObject("p");
  auto* c = world.CreateObject("c", &p->transform());
  p->transform().localPosition = {10, 0, 0};
  p->transform().SetLocalEulerAngles({0, 0, 90});
  c->transform().localPosition = {1, 0, 0};
  // The parent's quarter turn about z carries the child's local (1, 0, 0) to (0, 1, 0), and adding
  // the parent's position gives (10, 1, 0).
  glm::vec3 wp = c->transform().position();
  EXPECT_NEAR(wp.x, 10.0f, 1e-5f);
  EXPECT_NEAR(wp.y, 1.0f, 1e-5f);
  // With a null parent the child becomes a root, so its local position has to take over the full
  // (10, 1, 0) for it to stay in place.
  c->transform().SetParent(nullptr, true);
  EXPECT_NEAR(glm::distance(c->transform().position(), wp), 0.0f, 1e-5f);
}

}  // namespace
