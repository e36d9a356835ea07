// The toast: its timeline, one toast at a time with later messages dropped, and its home
// position taken once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/ui/PopupMessage.h"
#include "engine/ui/Canvas.h"
#include "core/ui/UiFixture.h"

namespace {

using Quillmark::PopupMessage;
using Quillmark::Core::EventManager;

// Sends messages through the event and follows the single toast by its text, scale, position and
// running flag. A message that arrives while one is showing loses its text but can still move the
// toast, and the end of a toast returns it to this home position. Home is nonzero so that it can
// be told apart from a message position of (0, 0), which leaves the toast where it is.
constexpr glm::vec2 kHome{0.0f, 260.0f};

class PopupMessageTest : public UiFixture {
 protected:
  PopupMessageTest() {
    engine::GameObject* canvasObject = world.CreateObject("MessageCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* go = world.CreateObject("PopupMessage", &canvasObject->transform());
    rect = go->AddComponent<engine::RectTransform>();
    // The position is set before PopupMessage is added, because the toast takes its home from
    // where it stands when made.
    rect->anchoredPosition = kHome;
    label = go->AddComponent<engine::Label>();
    go->transform().localScale = glm::vec3(0.0f);
    toast = go->AddComponent<PopupMessage>();
  }
  static void Send(const std::string& text, glm::vec2 at, float seconds) {
    EventManager::OnMessageSent.Raise(text, at, seconds);
  }
  float Scale() const { return toast->transform().localScale.x; }

  engine::RectTransform* rect = nullptr;
  engine::Label* label = nullptr;
  PopupMessage* toast = nullptr;
};

TEST_F(PopupMessageTest, GrowsHoldsForItsDurationShrinksAndGoesHome) {
  Send("THERE IS NO FREE SLOT ON DESK", {0.0f, -400.0f}, 1.0f);
  EXPECT_TRUE(toast->running);
  EXPECT_EQ(label->text, "THERE IS NO FREE SLOT ON DESK");
  EXPECT_FLOAT_EQ(Scale(), PopupMessage::kStartScale);
  EXPECT_EQ(rect->anchoredPosition, glm::vec2(0.0f, -400.0f));

  Seconds(0.3);
  EXPECT_FLOAT_EQ(Scale(), 1.0f) << "grown after 0.2 s";
  // This brings the total to 1.1 s, just short of the 1.2 s taken by 0.2 s of growth and a 1 s
  // hold. The next 0.3 s covers the shrink.
  Seconds(0.8);
  EXPECT_FLOAT_EQ(Scale(), 1.0f) << "held for the message's second";
  EXPECT_TRUE(toast->running);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_FALSE(toast->running);
  EXPECT_EQ(rect->anchoredPosition, kHome);
}

TEST_F(PopupMessageTest, ASecondMessageIsDroppedNotQueuedAndCannotMoveLaterToasts) {
  struct Case {
    const char* what;
    glm::vec2 secondAt;
    glm::vec2 whileShowing;  // where the first toast sits after the second arrived
  };
  const std::vector<Case> cases = {
      {"second at (0, 0) leaves the toast where it is", {0.0f, 0.0f}, kHome},
      {"second with a position moves the showing toast", {120.0f, 500.0f}, {120.0f, 500.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Send("FIRST", {0.0f, 0.0f}, 1.0f);
    // The first toast is already running, so only the position of this message can have an effect.
    Send("SECOND", c.secondAt, 1.0f);  // same frame
    EXPECT_EQ(label->text, "FIRST");
    EXPECT_EQ(rect->anchoredPosition, c.whileShowing);

    // A queued second message would still be showing at 1.5 s, since the first alone holds until
    // 1.2 s.
    Seconds(1.5);
    EXPECT_FALSE(toast->running) << "the second message was not queued behind the first";
    EXPECT_EQ(label->text, "FIRST");
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(rect->anchoredPosition, kHome) << "home is where the toast was made, not where the second found it";
    EXPECT_EQ(toast->defaultPosition, kHome);

    // Sent without a position of its own, so it would reveal a home that the second message had
    // shifted.
    Send("THIRD", {0.0f, 0.0f}, 0.5f);
    EXPECT_EQ(label->text, "THIRD");
    EXPECT_EQ(rect->anchoredPosition, kHome);
    Seconds(1.0);
    EXPECT_FALSE(toast->running);
  }
}

TEST_F(PopupMessageTest, DeactivatedMidToastItShowsTheNextMessageOnceBack) {
  // Five seconds is far longer than the wait below, so the toast can only have stopped through the
  // deactivation.
  Send("FIRST", {300.0f, 300.0f}, 5.0f);
  Seconds(0.5);
  toast->gameObject()->SetActive(false);
  Send("LOST", {0.0f, 0.0f}, 1.0f);  // nobody listens while inactive
  toast->gameObject()->SetActive(true);
  EXPECT_FALSE(toast->running);
  EXPECT_EQ(rect->anchoredPosition, kHome);

  // A running flag left set would make the toast drop this message as it drops a second one.
  Send("NEXT", {0.0f, 0.0f}, 1.0f);
  EXPECT_TRUE(toast->running);
  EXPECT_EQ(label->text, "NEXT");
}

}  // namespace
