#include "app/scenes/level/DeskSection.h"

#include "app/hud/CollectedBanner.h"
#include "app/kit/AddWired.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "core/RemoteValueLibrary.h"
#include "core/ValueNames.h"
#include "desk/DeskAssets.h"
#include "desk/SellButton.h"
#include "economy/AboveBannerStrip.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Looks.h"
#include "engine/render/VirtualCamera.h"
#include "flight/CameraController.h"

namespace app::level {

namespace {

// Where the sell button sits on screen: the strip of the desk top below the last row of cells,
// in reference units from the bottom centre of the screen's part above the banner's strip. The level camera fixes how
// the desk projects, so this follows the camera and the desk's layout (looked at in a windowed run).
constexpr glm::vec2 kSellButtonAt{0.0f, 70.0f};
constexpr glm::vec2 kSellButtonSize{360.0f, 120.0f};

// The sell target: a button on a canvas of its own over the desk, shown while a module is held.
// A module carried over it is sold on release; the button only tells the detector the pointer
// is on it.
Quillmark::SellButton* BuildSellButton(engine::World& w, LevelDesk& made) {
  engine::GameObject* canvas = ui::MakeCanvas(w, kSellCanvas, 5);
  // The button keeps clear of the banner's strip like the screens do.
  engine::GameObject* area = ui::Rect(w, kSellArea, canvas, {.stretch = true});
  made.sellArea = area->AddComponent<Quillmark::Economy::AboveBannerStrip>();
  engine::Button* button =
      ui::Button(w, kSellButton, area, {.anchor = {0.5f, 0.0f}, .size = kSellButtonSize, .position = kSellButtonAt},
                 "SELL", style::kCloseRed, 52.0f);
  // The sell cell on the area, which stays active, so it hears the grabs that show the button.
  auto* sell = AddWired<Quillmark::SellButton>(
      area, [button](Quillmark::SellButton& s) { s.shownWhileHeld = button->gameObject(); });
  // Pointer enter and exit go through the button's own events; the handlers reach nothing but a
  // static flag, so they outlive nothing.
  button->onPointerEnter.Add([] { Quillmark::SellButton::isMouseOnSellButton = true; }, sell);
  button->onPointerExit.Add([] { Quillmark::SellButton::isMouseOnSellButton = false; }, sell);
  return sell;
}

}  // namespace

LevelDesk BuildDeskSection(engine::World& w, const Quillmark::DeskAssets& assets, engine::Camera* camera) {
  LevelDesk made;
  // The rig first: the desk's pick rays and the steering read its camera from their first frame.
  // Its virtual camera starts where the level's camera stands, so the pad view is the camera's
  // own until a rocket spawns and the follow takes over from the same place.
  engine::GameObject* rigObject = w.CreateObject(kCameraRig);
  engine::VirtualCamera* flightCamera = nullptr;
  if (camera) {
    camera->gameObject()->AddComponent<engine::CameraBrain>();
    engine::GameObject* vcam = w.CreateObject(kFlightCamera, &rigObject->transform());
    vcam->transform().SetPosition(camera->transform().position());
    vcam->transform().SetRotation(camera->transform().rotation());
    flightCamera = vcam->AddComponent<engine::VirtualCamera>();
    flightCamera->fieldOfView = camera->fieldOfView;
  }
  engine::ParticleSystem* burst = flightCamera ? hud::BuildCollectedBurst(w, flightCamera->gameObject()) : nullptr;
  auto* rig = AddWired<Quillmark::CameraController>(rigObject, [&](Quillmark::CameraController& r) {
    r.cam = camera;
    r.virtualCamera = flightCamera;
    if (burst) r.particles.emplace_back(burst);
  });
  made.cameraController = rig;
  if (!assets.layout || !assets.modules || !assets.rockets) return made;
  const auto& swerve =
      Quillmark::Core::RemoteValueLibrary::Instance().Get(Quillmark::Core::RemoteNames::swerveSensitivty);
  made.objects = Quillmark::Desk::BuildDeskSection(w, nullptr, assets, &swerve);
  made.sellButton = BuildSellButton(w, made);
  return made;
}

}  // namespace app::level
