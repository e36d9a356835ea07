/*
 * Builds the level's fixed scenery in one pass and returns handles to the camera, sky and launch
 * pad; the sun is not handed back.
 */
#include "app/scenes/level/WorldSection.h"

#include "app/art/Art.h"
#include "engine/World.h"
#include "engine/render/Looks.h"

namespace app::level {

LevelWorld BuildWorldSection(engine::World& w) {
  LevelWorld made;
  auto* cam = w.CreateObject("Main Camera");
  cam->transform().localPosition = {0, 0.5f, -17.0f};
  // With 6 degrees of pitch the view's centre drops 17 * tan(6), about 1.8, on its way to z = 0.
  cam->transform().SetLocalEulerAngles({6, 0, 0});
  made.camera = cam->AddComponent<engine::Camera>();
  made.camera->fieldOfView = 55.0f;
  auto* sky = w.CreateObject("Sky")->AddComponent<engine::Sky>();
  sky->top = {0.12f, 0.3f, 0.78f, 1};
  sky->horizon = {0.55f, 0.8f, 1.0f, 1};
  sky->bottom = {0.85f, 0.92f, 1.0f, 1};
  made.sky = sky;
  auto* light = w.CreateObject("Sun");
  light->transform().SetLocalEulerAngles({40, -30, 0});
  light->AddComponent<engine::Light>();
  made.launchPad = art::BuildLaunchPad(w, "LaunchPad", nullptr);
  return made;
}

}  // namespace app::level
