// The flight HUD's data panel as the level scene builds it: hidden at the start, shown in flight
// with the remote switch on and kept hidden with it off. It hears lift-off before the player's
// rocket, whose handler raises OnRocketLifted, so with the switch off the hide comes after the
// base's show and wins.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/hud/HudData.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "flight/HudUI.h"
#include "flight/RocketManager.h"
#include "tests/app/GameRunFixture.h"

namespace {

using Quillmark::Core::EventManager;

class HudDataTest : public GameRunFixture {
 protected:
  Quillmark::HudUI* Hud() { return w().Find(app::hud::kHudData)->GetComponent<Quillmark::HudUI>(); }
};

TEST_F(HudDataTest, ShownInFlightOnlyWithTheSwitchOn) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "switch on" : "switch off");
    std::ofstream(dir.path() / "remote-config.json")
        << R"({"hud_temperature_speed_fuel_on": )" << (on ? "true" : "false") << "}";
    Start();
    Frames(2);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_EQ(Hud()->Alpha(), 0.0f) << "hidden at the start";
    auto* rockets = Quillmark::InstanceManager::Managers::instance()->rocketManager.Get();
    ASSERT_TRUE(rockets && rockets->userRc);
    std::vector<std::string> heard;
    auto lifted = EventManager::OnRocketLifted.Listen(
        [&](Quillmark::RocketController*) { heard.push_back("lifted, alpha " + std::to_string(Hud()->Alpha())); });
    EventManager::OnLiftOff.Raise(rockets->userRc.Get());
    // With the switch on, the base has shown the panel by the time the rocket lifts: the panel's
    // lift-off handler ran first. With it off the panel's own lifted handler has hidden it again.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().rfind(on ? "lifted, alpha 1" : "lifted, alpha 0", 0), 0u) << heard.front();
    Frames(2);
    EXPECT_EQ(Hud()->Alpha(), on ? 1.0f : 0.0f);
    Stop();
  }
}

}  // namespace
