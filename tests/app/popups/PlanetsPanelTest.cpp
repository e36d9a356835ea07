// The planets panel as the level scene builds it, on a planet-2 save with the cash-box step
// played: opening it hides the cockpit, puts the planet camera live on the idle planet's place
// and presses the planets button; closing it brings all three back. Every row shows its planet's
// generated body as an icon, so nothing on screen names a sprite the renderer cannot draw.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/popups/PlanetsPanel.h"
#include "economy/PlanetFacilitiesPopupButton.h"
#include "engine/render/Looks.h"
#include "engine/render/IconLibrary.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/app/GameRunFixture.h"
#include "world/AllCashBoxesMember.h"
#include "world/PlanetsCanvasController.h"

namespace {

using Quillmark::PlanetsCanvasController;
using Quillmark::Economy::AllCashBoxesMember;
using Quillmark::Economy::PlanetFacilitiesPopupButton;

class PlanetsPanelTest : public GameRunFixture {
 protected:
  void StartOnPlanetTwo() {
    Save("currentPlanet", 2);
    Save("targetPlanet", 3);
    Save("Claim", 1);
    Start();
    Frames(3);  // the planets spawn on the first frame
    panel = w().FindObjectOfType<PlanetsCanvasController>(true);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* cockpitObject = w().Find("CockpitCanvas");
    ASSERT_NE(cockpitObject, nullptr);
    cockpit = cockpitObject->GetComponent<engine::Canvas>();
    engine::GameObject* cameraObject = w().Find(app::popups::kPlanetCamera);
    ASSERT_NE(cameraObject, nullptr);
    camera = cameraObject->GetComponent<engine::VirtualCamera>();
    button = w().FindObjectOfType<PlanetFacilitiesPopupButton>(true);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(button, nullptr);
  }
  engine::VirtualCamera* Live() {
    engine::Camera* main = w().FindObjectOfType<engine::Camera>();
    auto* brain = main ? main->GetComponent<engine::CameraBrain>() : nullptr;
    return brain ? brain->activeCamera() : nullptr;
  }

  PlanetsCanvasController* panel = nullptr;
  engine::Canvas* cockpit = nullptr;
  engine::VirtualCamera* camera = nullptr;
  PlanetFacilitiesPopupButton* button = nullptr;
};

TEST_F(PlanetsPanelTest, OpeningHidesTheCockpitShowsThePlanetCameraAndPressesTheButton) {
  StartOnPlanetTwo();
  struct Step {
    const char* what;
    bool open;
  };
  const std::vector<Step> steps = {{"opened", true}, {"closed", false}, {"opened again", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.open)
      panel->OpenPopup();
    else
      panel->ClosePopup();
    Frames(10);
    EXPECT_EQ(panel->IsOpen(), s.open);
    EXPECT_EQ(cockpit->enabled(), !s.open);
    EXPECT_EQ(camera->priority, s.open ? 20 : 0);
    EXPECT_EQ(Live() == camera, s.open);
    EXPECT_EQ(button->IsClicked(), s.open);
  }
}

TEST_F(PlanetsPanelTest, RowsShowTheirPlanetsBodyAndNothingNamesAnUnknownSprite) {
  StartOnPlanetTwo();
  panel->OpenPopup();
  Frames(5);
  const std::vector<AllCashBoxesMember*> rows = w().FindObjectsOfType<AllCashBoxesMember>();
  ASSERT_EQ(rows.size(), 3u);
  const engine::IconLibrary* icons = w().GetSystem<engine::IconLibrary>();
  ASSERT_NE(icons, nullptr);
  for (AllCashBoxesMember* row : rows) {
    SCOPED_TRACE(row->planetIndex);
    const std::string id = "planet/" + std::to_string(row->planetIndex);
    EXPECT_EQ(row->planetIcon->icon, id);
    EXPECT_NE(icons->Find(id), nullptr);
  }
  // The renderer's own procedural sprites; any other name would be drawn as a plain quad with a
  // warning in the log.
  const std::set<std::string> drawn = {"", "circle", "ring", "rounded", "arrow", "star", "hand"};
  for (engine::Image* image : w().FindObjectsOfType<engine::Image>(true)) {
    SCOPED_TRACE(image->gameObject()->name());
    EXPECT_TRUE(drawn.count(image->sprite)) << image->sprite;
  }
}

}  // namespace
