#pragma once
// Base of the flight tests: the desk fixture's scene (desk, input, rocket manager under a
// locator and the camera rig) with the flight's own pieces the level scene adds: the rocket
// template the game builds its rockets with, the distance and score keepers, the boost bar and
// the heat overlay. The range is short (30 units at 10 a second: a 3 s tank) so timelines stay
// small; time moves by whole frames on the fixture's clock.
#include "app/hud/BoostSlider.h"
#include "app/hud/HeatAlertOverlay.h"
#include "app/templates/RocketTemplate.h"
#include "desk/BoosterController.h"
#include "desk/FuelTankController.h"
#include "desk/HeatShieldController.h"
#include "flight/BoostSliderController.h"
#include "flight/DistanceManager.h"
#include "flight/HeatAlert.h"
#include "flight/PlayerRocketController.h"
#include "flight/ScoreManager.h"
#include "tests/desk/DeskFixture.h"

class FlightFixture : public DeskFixture {
 protected:
  static constexpr float kRange = 30.0f;

  void BuildFlight(int frames = 3) {
    auto* managersObject = world.CreateObject("Managers");
    managers = managersObject->AddComponent<Quillmark::InstanceManager::Managers>();
    auto* camObject = world.CreateObject("Main Camera");
    camObject->transform().localPosition = {0, 0.5f, -17.0f};
    camera = camObject->AddComponent<engine::Camera>();
    auto* rig = camObject->AddComponent<Quillmark::CameraController>();
    rig->cam = camera;
    managers->cameraController = rig;
    distance = world.CreateObject("DistanceManager")->AddComponent<Quillmark::DistanceManager>();
    distance->TargetDistance = kRange;
    managers->distanceManager = distance;
    managers->scoreManager = world.CreateObject("ScoreManager")->AddComponent<Quillmark::ScoreManager>();
    objects = Quillmark::Desk::BuildDeskSection(world, nullptr, Assets(), &sensitivity);
    Quillmark::Desk::WireManagers(*managers, objects);
    objects.rocketManager->rocketTemplate = app::templates::RocketTemplate(Assets(), settings);
    objects.rocketManager->landpod = app::templates::LandpodTemplate(settings);
    heatAlert = app::hud::BuildHeatAlertOverlay(world);
    slider = app::hud::BuildBoostSlider(world);
    for (int i = 0; i < frames; ++i) Frame();
  }

  Quillmark::PlayerRocketController& player() {
    return *dynamic_cast<Quillmark::PlayerRocketController*>(objects.rocketManager->userRc.Get());
  }
  Quillmark::FuelTankController& tank() { return *player().fuelTank; }
  Quillmark::HeatShieldController& shield() { return *player().heatShield; }
  void Seconds(float s) {
    const int n = static_cast<int>(std::lround(s * 30.0f));
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until `done` holds, at most `limit`; the count.
  template <class F>
  int FramesUntil(F done, int limit = 3000) {
    int n = 0;
    while (!done() && n < limit) {
      Frame();
      ++n;
    }
    return n;
  }
  void LiftOff() {
    Quillmark::Core::EventManager::OnLiftOff.Raise(&player());
    Frame();
  }
  // A level-1 booster on the left and the right, so the flight has flames.
  static void SaveTwoBoosters() {
    SaveRocketCell(SlotPosition::BottomLeft, 1);
    SaveRocketCell(SlotPosition::BottomRight, 1);
  }

  Quillmark::FlightSettings settings;
  engine::Ref<Quillmark::DistanceManager> distance;
  engine::Ref<Quillmark::HeatAlert> heatAlert;
  engine::Ref<Quillmark::BoostSliderController> slider;
};
