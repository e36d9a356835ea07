// The popup's open and close animation: canvas, scale, the settings popup's closed report, and a
// reopen that interrupts a close.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/ui/PopupController.h"
#include "core/ui/UiFixture.h"

namespace {

using Quillmark::PopupController;
using Quillmark::PopupType;
using Quillmark::Core::EventManager;

// Drives a popup through opening, closing, reopening and destruction by advancing frames, then
// reads its scale, its canvas and a count of closed reports. MakePopup builds a panel under its
// own canvas and subscribes the counter, and the tests act on the returned controller. The checks
// sit on both sides of the moment a close finishes, since hiding the canvas and reporting both
// belong to that moment.
class PopupControllerTest : public UiFixture {
 protected:
  PopupController* MakePopup(PopupType type) {
    engine::GameObject* canvasObject = world.CreateObject("PopupCanvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* panel = world.CreateObject("Popup", &canvasObject->transform());
    panel->AddComponent<engine::RectTransform>();
    auto* popup = panel->AddComponent<PopupController>();
    popup->type = type;
    popup->enclosingCanvas = canvas;
    // The canvas starts hidden, so finding it enabled later proves that OpenPopup showed it.
    canvas->SetEnabled(false);
    closedReports = EventManager::OnSettingsPopupClosed.Listen([this] { ++closedCount; });
    return popup;
  }
  float Scale(PopupController* p) const { return p->transform().localScale.x; }

  engine::Canvas* canvas = nullptr;
  int closedCount = 0;
  Quillmark::Core::Subscription closedReports;
};

TEST_F(PopupControllerTest, OpensToEightTenthsAndClosesThenHidesItsCanvas) {
  struct Case {
    PopupType type;
    int closedReports;
  };
  for (const Case& c : std::vector<Case>{{PopupType::Settings, 1}, {PopupType::Ordinary, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The fixture is shared by both rows, so the count from the Settings row must not carry over
    // into the Ordinary one.
    closedCount = 0;
    PopupController* popup = MakePopup(c.type);
    EXPECT_FLOAT_EQ(Scale(popup), 0.0f) << "a popup starts closed";

    popup->OpenPopup(false);
    EXPECT_TRUE(canvas->enabled()) << "the canvas shows at once";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Scale(popup), PopupController::kOpenScale);
    EXPECT_FALSE(popup->IsAnimating());

    popup->ClosePopup(false);
    // Seven frames, 0.35 s, are still inside the close. Two more bring it to 0.45 s, by which time
    // it must be over.
    Seconds(0.35);
    EXPECT_TRUE(canvas->enabled()) << "still shrinking";
    EXPECT_EQ(closedCount, 0);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Scale(popup), 0.0f);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_EQ(closedCount, c.closedReports) << "only the settings popup reports its close";

    world.Destroy(canvas->gameObject());
    Frames(1);
  }
}

TEST_F(PopupControllerTest, ReopeningDuringACloseEndsOpenWithoutAClosedReport) {
  PopupController* popup = MakePopup(PopupType::Settings);
  popup->OpenPopup(false);
  Seconds(0.5);
  popup->ClosePopup(false);
  Seconds(0.2);
  const float midClose = Scale(popup);
  // The scale must be strictly between closed and open, or the growth check below could not tell a
  // continued move from a restart at zero.
  ASSERT_GT(midClose, 0.0f);
  ASSERT_LT(midClose, PopupController::kOpenScale);

  popup->OpenPopup(false);
  Frames(1);
  EXPECT_GE(Scale(popup), midClose) << "grows again from where the close had got to";
  // Long enough for the interrupted close to have run out, so a surviving one would have hidden
  // the canvas and raised the count.
  Seconds(1.0);
  EXPECT_FLOAT_EQ(Scale(popup), PopupController::kOpenScale);
  EXPECT_TRUE(canvas->enabled()) << "the killed close never hides the canvas";
  EXPECT_EQ(closedCount, 0);
}

TEST_F(PopupControllerTest, AClosePendingWhenThePopupIsDestroyedNeverReports) {
  PopupController* popup = MakePopup(PopupType::Settings);
  popup->OpenPopup(false);
  Seconds(0.5);
  popup->ClosePopup(false);
  // Only 0.1 s into the close, so its report is still due when the canvas is destroyed. The second
  // that follows passes the time it would have come.
  Frames(2);
  world.Destroy(canvas->gameObject());
  Seconds(1.0);
  EXPECT_EQ(closedCount, 0);
}

}  // namespace
