/*
 * Builds a small playable scene in code: camera, sky and light, a pad with a rocket, and a canvas
 * with a title, a counter and a button. A button press reaches the component on the rocket, which
 * raises the count, rewrites the label and starts a routine that moves the rocket frame by frame.
 * One flag spans the flight, so presses during it are neither counted nor restart it.
 */
#include "app/scenes/DemoScene.h"

#include "app/scenes/Art.h"
#include "app/scenes/UiBuilder.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace app {

namespace {

// Sends the rocket up when the launch button is pressed and brings it back to the pad after a
// while, so the button can be pressed again. Lives on the demo scene's rocket.
class DemoLaunch : public engine::Component {
 public:
  engine::Ref<engine::Label> countLabel;
  int launches = 0;

  void Launch() {
    if (flying_) return;
    ++launches;
    if (countLabel) countLabel->text = "LAUNCHES: " + std::to_string(launches);
    StartRoutine(Fly());
  }

 private:
  engine::Routine Fly() {
    flying_ = true;
    auto& t = transform();
    // A copy taken before any movement, so the rocket returns to exactly this place however the
    // frame times added up.
    const glm::vec3 start = t.localPosition;
    float speed = 0.0f;
    double until = world().time.time + 2.5;
    while (world().time.time < until) {
      // Speed grows by 9 units per second each second, so over the 2.5 seconds the rocket climbs
      // about 0.5 * 9 * 2.5 * 2.5 = 28 units.
      speed += 9.0f * world().time.deltaTime;
      t.localPosition.y += speed * world().time.deltaTime;
      co_await engine::NextFrame{};
    }
    t.localPosition = start;
    flying_ = false;
  }
  bool flying_ = false;
};

}  // namespace

void BuildDemoScene(engine::World& w) {
  // Camera: slightly above the pad, looking along +z at the rocket.
  auto* cam = w.CreateObject("Main Camera");
  cam->transform().localPosition = {0, 4.0f, -14.0f};
  cam->transform().SetLocalEulerAngles({8, 0, 0});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->fieldOfView = 55.0f;
  auto* sky = w.CreateObject("Sky")->AddComponent<engine::Sky>();
  sky->top = {0.12f, 0.3f, 0.78f, 1};
  sky->horizon = {0.55f, 0.8f, 1.0f, 1};
  sky->bottom = {0.85f, 0.92f, 1.0f, 1};
  auto* light = w.CreateObject("Sun");
  light->transform().SetLocalEulerAngles({40, -30, 0});
  light->AddComponent<engine::Light>();

  art::BuildLaunchPad(w, "LaunchPad", nullptr);
  auto* rocket = art::BuildRocket(w, "Rocket", nullptr);
  auto* launch = rocket->AddComponent<DemoLaunch>();

  auto* canvas = ui::MakeCanvas(w, "Canvas");
  ui::Text(w, "Title", canvas, {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {1000, 200}, .position = {0, -120}},
           "ROCKET MERGE", 120.0f, {1.0f, 0.85f, 0.2f, 1.0f});
  launch->countLabel = ui::Text(w, "LaunchCount", canvas,
                                {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {900, 100}, .position = {0, -400}},
                                "LAUNCHES: 0", 60.0f);
  auto* button = ui::Button(w, "LaunchButton", canvas,
                            {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .size = {560, 180}, .position = {0, 160}},
                            "LAUNCH", {0.15f, 0.75f, 0.3f, 1.0f}, 80.0f);
  // The click handler holds a handle and tests it, so a press after the rocket is gone does
  // nothing.
  engine::Ref<DemoLaunch> launchRef(launch);
  button->onClick.Add([launchRef] {
    if (launchRef) launchRef->Launch();
  }, launch);
}

}  // namespace app
