// Animators: triggers and bools move states on (a trigger waits until a transition uses it),
// exit times finish clips first, events are raised once as clip time passes them, keyed tracks
// pose the object and its children, and relative tracks (a shake, a flash) give back the pose
// they started from.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/Looks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::AnimatedProperty;
using engine::AnimationKey;
using engine::Animator;
using engine::AnimatorCondition;

namespace {

// A quarter second is exact in binary floating point, so clip times land exactly on the keys and
// events below. Several tests compare floats with exact equality, which a step such as 0.1 would
// upset through rounding.
constexpr double kDt = 0.25;

// The desk's lid: closed, opening over half a second, open, closing.
std::shared_ptr<engine::AnimatorController> DeskController() {
  auto open = std::make_shared<engine::AnimationClip>();
  open->name = "Open";
  open->duration = 0.5f;
  // The track finds its target by path below the animator's object, here the child that MakeDesk
  // creates. An empty path, as in NotReadyController, means the object itself.
  open->tracks.push_back({"Lid",
                          AnimatedProperty::LocalEulerAngles,
                          {AnimationKey::At(0.0f, glm::vec3(0.0f)), AnimationKey::At(0.5f, glm::vec3(-80, 0, 0))}});
  open->events = {{0.0f, "OpenStarted"}, {0.5f, "OpenFinished"}};
  // Close keeps the duration and the lid track's target and property from this copy of Open; only
  // its name, keys and events are replaced.
  auto close = std::make_shared<engine::AnimationClip>(*open);
  close->name = "Close";
  close->tracks[0].keys = {AnimationKey::At(0.0f, glm::vec3(-80, 0, 0)), AnimationKey::At(0.5f, glm::vec3(0.0f))};
  close->events = {{0.5f, "CloseFinished"}};
  auto c = std::make_shared<engine::AnimatorController>();
  // An animator starts in the first state listed. Closed and Opened have no clip, so the lid stays
  // where the last clip left it.
  c->states = {{"Closed", nullptr}, {"Open", open}, {"Opened", nullptr}, {"Close", close}};
  // The entries without conditions carry an exit time of 1.0 instead, so they are taken only after
  // the clip has run to its end.
  c->transitions = {
      {"Closed", "Open", {AnimatorCondition::Trigger("Open")}},
      {"Open", "Opened", {}, 1.0f},
      {"Opened", "Close", {AnimatorCondition::Trigger("Close")}},
      {"Close", "Closed", {}, 1.0f},
  };
  return c;
}

// Nothing advances until Run ticks the world, so the tests set parameters between runs and count
// frames: the frame that enters a state shows clip time 0, and each later one adds 0.25 s times
// the state's speed.
struct AnimatorTest : ::testing::Test {
  engine::World world{3};
  std::vector<std::string> events;

  Animator* MakeDesk() {
    auto* desk = world.CreateObject("Desk");
    world.CreateObject("Lid", &desk->transform());
    auto* a = desk->AddComponent<Animator>();
    a->controller = DeskController();
    a->onEvent.Add([this](const std::string& e) { events.push_back(e); });
    return a;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }
  // Euler angles may come back in the 0 to 360 range, so 280 is folded to 280 - 360 = -80 before
  // it is compared with the keys.
  static float LidPitch(Animator* a) {
    const float x = a->transform().Find("Lid")->localEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
  }
};

TEST_F(AnimatorTest, TriggersOpenAndCloseTheDeskThroughItsStates) {
  Animator* a = MakeDesk();
  Run(1);
  EXPECT_EQ(a->currentStateName(), "Closed");
  a->SetTrigger("Close");  // nothing uses it in Closed: it waits
  a->SetTrigger("Open");
  Run(1);
  EXPECT_EQ(a->currentStateName(), "Open");
  EXPECT_NEAR(LidPitch(a), 0.0f, 1e-3f);  // the first frame shows the first key
  EXPECT_FALSE(a->IsTriggerSet("Open"));
  Run(1);
  EXPECT_NEAR(LidPitch(a), -40.0f, 1e-3f);
  // Clip time reaches 0.5 s, the end of Open. The state still reads Open here, since the exit
  // transition is taken on the next frame.
  Run(1);
  EXPECT_NEAR(LidPitch(a), -80.0f, 1e-3f);
  EXPECT_EQ(a->currentStateName(), "Open");
  Run(1);
  EXPECT_EQ(a->currentStateName(), "Opened");
  Run(1);  // the waiting Close trigger is used as soon as a transition takes it
  EXPECT_EQ(a->currentStateName(), "Close");
  Run(3);
  EXPECT_EQ(a->currentStateName(), "Closed");
  EXPECT_NEAR(LidPitch(a), 0.0f, 1e-3f);
  EXPECT_EQ(events, (std::vector<std::string>{"OpenStarted", "OpenFinished", "CloseFinished"}));
}

TEST_F(AnimatorTest, ResetTriggerWithdrawsAWaitingTrigger) {
  Animator* a = MakeDesk();
  Run(1);
  a->SetTrigger("Open");
  a->ResetTrigger("Open");
  Run(2);
  EXPECT_EQ(a->currentStateName(), "Closed");
}

TEST_F(AnimatorTest, EventsAreRaisedOnceWhenClipTimePassesThem) {
  struct Case {
    const char* what;
    bool loop;
    float speed;
    int frames;
    std::vector<std::string> expected;
  };
  // The first frame samples time 0, so n frames reach (n - 1) * 0.25 * speed seconds. Five frames
  // at speed 1 end at 1.0; two at speed 4 jump from 0 straight to 1.0 and must raise 0.5 and 1 in
  // order. Nine looped frames end at 2.0, where the third round's start is raised too.
  const std::vector<Case> cases = {
      {"one frame: only the start", false, 1.0f, 1, {"0"}},
      {"through the clip", false, 1.0f, 5, {"0", "0.5", "1"}},
      {"held at the end raises nothing more", false, 1.0f, 12, {"0", "0.5", "1"}},
      {"a loop raises them every round", true, 1.0f, 9, {"0", "0.5", "1", "0", "0.5", "1", "0"}},
      {"double speed", false, 2.0f, 3, {"0", "0.5", "1"}},
      {"a frame can pass several", false, 4.0f, 2, {"0", "0.5", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->duration = 1.0f;
    clip->loop = c.loop;
    clip->events = {{0.0f, "0"}, {0.5f, "0.5"}, {1.0f, "1"}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Only", clip, c.speed}};
    auto* go = world.CreateObject("go");
    auto* a = go->AddComponent<Animator>();
    a->controller = controller;
    std::vector<std::string> got;
    a->onEvent.Add([&got](const std::string& e) { got.push_back(e); });
    Run(c.frames);
    // In a loop the end of one round and the start of the next are the same instant.
    std::vector<std::string> expected = c.expected;
    EXPECT_EQ(got, expected);
    // The handler refers to got, which lives only for this round, so the object has to go first.
    // The zero-length tick gives the world a frame to finish the destruction without moving time
    // on.
    world.Destroy(go);
    world.Tick(0.0);
  }
}

TEST_F(AnimatorTest, BoolsChooseTransitionsBothWays) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->states = {{"Idle", nullptr}, {"Ready", nullptr}};
  c->transitions = {
      {"Idle", "Ready", {AnimatorCondition::IsTrue("ready")}},
      {"Ready", "Idle", {AnimatorCondition::IsFalse("ready")}},
  };
  auto* a = world.CreateObject("button")->AddComponent<Animator>();
  a->controller = c;
  Run(2);
  EXPECT_EQ(a->currentStateName(), "Idle");
  a->SetBool("ready", true);
  Run(1);
  EXPECT_EQ(a->currentStateName(), "Ready");
  Run(3);
  EXPECT_EQ(a->currentStateName(), "Ready");  // a bool is not used up
  a->SetBool("ready", false);
  Run(1);
  EXPECT_EQ(a->currentStateName(), "Idle");
}

// The cockpit's "NotReady": a sideways shake and a red flash, relative to how the button looks.
std::shared_ptr<engine::AnimatorController> NotReadyController() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "NotReady";
  clip->duration = 1.0f;
  // The trailing true makes the track relative. Position keys are added, so -20 turns x = 100 into
  // 80; the flash's colour keys are multiplied in. Resting values are therefore 0 here and 1
  // there, and both tracks begin and end on them.
  engine::AnimationTrack shake{"", AnimatedProperty::AnchoredPosition, {}, true};
  shake.keys = {AnimationKey::At(0.0f, glm::vec2(0)), AnimationKey::At(0.25f, glm::vec2(-20, 0)),
                AnimationKey::At(0.5f, glm::vec2(20, 0)), AnimationKey::At(0.75f, glm::vec2(-20, 0)),
                AnimationKey::At(1.0f, glm::vec2(0))};
  engine::AnimationTrack flash{"", AnimatedProperty::Color, {}, true};
  flash.keys = {AnimationKey::At(0.0f, glm::vec4(1)), AnimationKey::At(0.5f, glm::vec4(1, 0, 0, 1)),
                AnimationKey::At(1.0f, glm::vec4(1))};
  clip->tracks = {shake, flash};
  auto c = std::make_shared<engine::AnimatorController>();
  c->states = {{"Idle", nullptr}, {"NotReady", clip}};
  // An empty source state matches whichever state is current, NotReady included, which lets a
  // second trigger restart the shake while it is still running.
  c->transitions = {{"", "NotReady", {AnimatorCondition::Trigger("NotReady")}}, {"NotReady", "Idle", {}, 1.0f}};
  return c;
}

TEST_F(AnimatorTest, NotReadyShakesAndFlashesOverTheButtonsOwnLook) {
  auto* button = world.CreateObject("FreeButton");
  auto* rt = button->AddComponent<engine::RectTransform>();
  rt->anchoredPosition = {100, 50};
  auto* image = button->AddComponent<engine::Image>();
  image->color = {0.2f, 0.8f, 0.4f, 1.0f};
  auto* a = button->AddComponent<Animator>();
  a->controller = NotReadyController();
  Run(1);
  a->SetTrigger("NotReady");
  Run(2);  // 0.25 s in
  EXPECT_EQ(rt->anchoredPosition, glm::vec2(80, 50));
  Run(1);  // half way: full red over the green
  EXPECT_EQ(rt->anchoredPosition, glm::vec2(120, 50));
  // The red key (1, 0, 0) times the button's (0.2, 0.8, 0.4) leaves red at 0.2 and takes green to
  // 0.
  EXPECT_NEAR(image->color.r, 0.2f, 1e-6f);
  EXPECT_NEAR(image->color.g, 0.0f, 1e-6f);

  // Tapped again mid-shake: it starts over from the button's own pose, not the shaken one.
  a->SetTrigger("NotReady");
  // Re-entry puts the clip back at 0 s with no offset. Had the shaken x of 120 become the new
  // base, the check would read 120.
  Run(1);
  EXPECT_EQ(rt->anchoredPosition, glm::vec2(100, 50));
  EXPECT_EQ(image->color, glm::vec4(0.2f, 0.8f, 0.4f, 1.0f));
  Run(5);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_EQ(rt->anchoredPosition, glm::vec2(100, 50));
  EXPECT_EQ(image->color, glm::vec4(0.2f, 0.8f, 0.4f, 1.0f));

  // Switched off mid-flash: the look comes back too.
  a->SetTrigger("NotReady");
  Run(3);
  // At 0.5 s the button is at x = 120 and red. Disabling has to restore it by itself, because no
  // tick runs before the checks.
  a->SetEnabled(false);
  EXPECT_EQ(rt->anchoredPosition, glm::vec2(100, 50));
  EXPECT_EQ(image->color, glm::vec4(0.2f, 0.8f, 0.4f, 1.0f));
}

TEST_F(AnimatorTest, ColourTracksDriveAMeshRenderersOverride) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = 1.0f;
  clip->tracks.push_back({"",
                          AnimatedProperty::Color,
                          {AnimationKey::At(0.0f, glm::vec4(0, 0, 0, 1)), AnimationKey::At(1.0f, glm::vec4(1))}});
  auto c = std::make_shared<engine::AnimatorController>();
  c->states = {{"Glow", clip}};
  auto* go = world.CreateObject("box");
  auto* r = go->AddComponent<engine::MeshRenderer>();
  auto material = std::make_shared<engine::Material>();
  r->sharedMaterial = material;
  go->AddComponent<Animator>()->controller = c;
  // The third frame is at 0.5 s, halfway from black to white, with alpha 1 at both keys. This
  // track is not relative, so its value replaces the colour.
  Run(3);
  EXPECT_EQ(r->color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(material->color, glm::vec4(1.0f));  // the shared material is never written
}

TEST_F(AnimatorTest, PerFrameCallbackGetsTheClipTime) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = 0.5f;
  clip->loop = true;
  std::vector<float> times;
  clip->onSample = [&times](Animator&, float t) { times.push_back(t); };
  auto c = std::make_shared<engine::AnimatorController>();
  c->states = {{"Spin", clip}};
  world.CreateObject("go")->AddComponent<Animator>()->controller = c;
  Run(4);
  // The third frame reaches 0.5 s, the clip's end, and wraps to 0: in a loop the callback sees the
  // start of the next round, not the duration.
  EXPECT_EQ(times, (std::vector<float>{0.0f, 0.25f, 0.0f, 0.25f}));
}

TEST_F(AnimatorTest, EventHandlersDieWithTheirOwner) {
  Animator* a = MakeDesk();
  auto* listener = world.CreateObject("listener");
  int heard = 0;
  // The second argument ties the handler to listener. The one MakeDesk adds has no owner, so it
  // keeps recording and proves that the events were still raised.
  a->onEvent.Add([&heard](const std::string&) { ++heard; }, listener);
  world.Destroy(listener);
  Run(1);
  a->SetTrigger("Open");
  Run(3);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(AnimatorTest, ReEnablingStartsOverAtTheDefaultStateKeepingParameters) {
  Animator* a = MakeDesk();
  Run(1);
  a->SetTrigger("Open");
  Run(5);
  ASSERT_EQ(a->currentStateName(), "Opened");
  a->gameObject()->SetActive(false);
  Run(2);  // nothing runs while it is off
  a->SetBool("kept", true);
  a->gameObject()->SetActive(true);
  // No tick runs in between, so the return to the first state must be complete when SetActive
  // returns.
  EXPECT_EQ(a->currentStateName(), "Closed");
  EXPECT_TRUE(a->GetBool("kept"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndRefusesUnknownOnes) {
  Animator* a = MakeDesk();
  Run(1);
  EXPECT_TRUE(a->Play("Close"));
  // Play bypasses the transitions, and the first tick after it samples time 0, where Close has its
  // -80 key.
  Run(1);
  EXPECT_EQ(a->currentStateName(), "Close");
  EXPECT_NEAR(LidPitch(a), -80.0f, 1e-3f);
  EXPECT_FALSE(a->Play("Exploded"));
  EXPECT_EQ(a->currentStateName(), "Close");
}

}  // namespace
