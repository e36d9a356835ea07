/*
 * Builds the lift-off arc's canvas, gauge, button, effect text and close-up camera, then hands
 * them all to one LiftOffArcController. The controller is added last through AddWired, so it wakes
 * with every reference set. After the build, only the Go click leads back in, through a handle to
 * the controller.
 */
#include "app/hud/LiftOffArc.h"

#include "app/kit/AddWired.h"
#include "app/kit/ArcGauge.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "core/RemoteValueLibrary.h"
#include "core/RemoteVariableSO.h"
#include "core/ValueNames.h"
#include "engine/World.h"
#include "engine/render/VirtualCamera.h"
#include "flight/LiftOffArcController.h"
#include "world/PlanetManager.h"

namespace app::hud {

namespace {
// Closer than the flight camera (17 behind), a little above: the rocket fills the middle of the
// screen while the arc is up. Half a second in and out.
constexpr glm::vec3 kCloseUpOffset{0.0f, 2.5f, -11.0f};
constexpr float kCloseUpBlend = 0.5f;
}  // namespace

engine::Ref<Quillmark::ClaimArc::LiftOffArcController> BuildLiftOffArc(engine::World& w,
                                                                       const Quillmark::ClaimArc::ArcSettings& arcs) {
  using Quillmark::ClaimArc::LiftOffArcController;
  namespace remote = Quillmark::Core::RemoteNames;
  engine::GameObject* canvasObject = ui::MakeCanvas(w, kLiftOffArcCanvas, style::kLiftOffArcSortOrder);
  auto* canvas = canvasObject->GetComponent<engine::Canvas>();

  engine::GameObject* root =
      ui::Rect(w, "LiftOffArcRoot", canvasObject, {.anchor = {0.5f, 0.0f}, .size = {900, 700}, .position = {0, 560}});
  const ui::ArcGauge gauge = ui::BuildArcGauge(w, "LiftOffArcGauge", root, 560.0f, 60.0f);
  engine::Button* go =
      ui::Button(w, "GoButton", root, {.size = {420, 160}, .position = {0, -200}}, "GO!", style::kGo, 92.0f);
  // Scale zero hides the gauge and button while their objects stay active. The effect below is a
  // sibling, not a child, so its own scale is independent of this one.
  root->transform().localScale = glm::vec3(0.0f);

  engine::GameObject* effect =
      ui::Rect(w, "SpeedEffect", canvasObject, {.size = {900, 160}, .position = {0, 260}});
  engine::Label* effectText = ui::Text(w, "SpeedEffectText", effect, {.stretch = true}, "", 110.0f);
  effect->transform().localScale = glm::vec3(0.0f);

  engine::GameObject* cameraObject = w.CreateObject("LiftOffArcCamera");
  auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
  camera->priority = 0;
  camera->followOffset = kCloseUpOffset;
  camera->blendIn = kCloseUpBlend;

  const auto& library = Quillmark::Core::RemoteValueLibrary::Instance();
  auto* arc = AddWired<LiftOffArcController>(canvasObject, [&](LiftOffArcController& a) {
    a.speed = arcs.speed;
    // The segments come in pairs, not left to right: x2 left, x2 right, x3 left, x3 right, x4
    // centre. Reordering the gauge's slices changes which zone each index means.
    a.multipliers = gauge.segments;
    a.cursorPivot = gauge.needle;
    a.goButton = go;
    a.arcRoot = root;
    a.virtualCamera = camera;
    a.arcCanvas = canvas;
    // A library value of another type makes the cast give null instead of being misread.
    a.speedArcMinValue = dynamic_cast<const Quillmark::Core::RemoteFloatSO*>(library.Find(remote::speedArcMinValue.name));
    a.speedArcMaxValue = dynamic_cast<const Quillmark::Core::RemoteFloatSO*>(library.Find(remote::speedArcMaxValue.name));
    a.isSpeedArcOn = dynamic_cast<const Quillmark::Core::RemoteBoolSO*>(library.Find(remote::isSpeedArcOn.name));
    a.multiplyText = effectText;
    a.multiplyTextParent = effect;
    a.multiplyCurve = arcs.multiplyCurve;
    // A function rather than a number, so the planet is looked up at each call, not fixed at build
    // time.
    a.currentPlanetIndex = [] { return Quillmark::PlanetManager::GetCurrentPlanetIndex(); };
  });
  engine::Ref<LiftOffArcController> ref(arc);
  go->onClick.Add(
      [ref] {
        if (ref) ref->PressLiftOff();
      },
      arc);
  // Done after AddWired has woken the controller, so the canvas ends the build disabled while its
  // object stays active.
  canvas->SetEnabled(false);
  return arc;
}

}  // namespace app::hud
