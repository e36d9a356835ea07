// Retrying the level from outside a frame (a raise between frames, as a test or the script runner
// makes one) reloads the level scene when the raise returns, not in the middle of it: every
// handler of the retry runs on the old scene's live objects, and the caller sees the fresh level.
#include <string>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "economy/IngameUI.h"
#include "engine/Ref.h"
#include "tests/app/GameRunFixture.h"

namespace {

using Quillmark::Core::EventManager;

class RetryReloadTest : public GameRunFixture {};

// The planet of the save decides the order the level's objects subscribe in, and so which
// handlers of the retry come after the one that reloads the level.
struct PlanetCase {
  const char* name;
  int planet;
};

TEST_F(RetryReloadTest, ARetryRaisedBetweenFramesReloadsTheLevelWhenTheRaiseReturns) {
  const PlanetCase cases[] = {{"first planet", 0}, {"second planet", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Save("currentPlanet", c.planet);
    Start();
    Frames(3);
    engine::Ref<Quillmark::Economy::IngameUI> before = w().FindObjectOfType<Quillmark::Economy::IngameUI>(true);
    ASSERT_TRUE(before);
    const int retryHandlers = EventManager::OnLevelRetried.HandlerCount();

    EventManager::OnLevelRetried.Raise();

    EXPECT_FALSE(w().sceneLoadPending());
    EXPECT_EQ(w().activeSceneName(), "Level");
    EXPECT_FALSE(before) << "the old level's screen is gone once the raise has returned";
    Quillmark::Economy::IngameUI* after = w().FindObjectOfType<Quillmark::Economy::IngameUI>(true);
    ASSERT_NE(after, nullptr);
    Frames(3);
    EXPECT_EQ(EventManager::OnLevelRetried.HandlerCount(), retryHandlers);
    EXPECT_EQ(w().activeSceneName(), "Level");
    Stop();
  }
}

}  // namespace
