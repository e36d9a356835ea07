// The end of the next-planet animation clip: its two events, in order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/ui/AnimationEvent.h"
#include "core/ui/UiFixture.h"

namespace {

using AnimationEventTest = UiFixture;

// Calls the clip's end handler directly, with no animation played, while two listeners append to
// one vector, which proves both the events and their order. The vector is declared before the
// subscriptions, so it outlives the handlers that refer to it.
TEST_F(AnimationEventTest, TheNextPlanetClipEndReportsThenClosesThePopupState) {
  std::vector<std::string> order;
  auto a = Quillmark::Core::EventManager::OnNextPlanetUIAnimationFinished.Listen([&] { order.push_back("finished"); });
  auto b = Quillmark::Core::EventManager::OnAnyPopupOpened.Listen(
      [&](bool open) { order.push_back(open ? "popup open" : "popup closed"); });
  world.CreateObject("Indicator")->AddComponent<Quillmark::AnimationEvent>()->OnPlanetIndicatorAnimationFinishEvent();
  EXPECT_EQ(order, (std::vector<std::string>{"finished", "popup closed"}));
}

}  // namespace
