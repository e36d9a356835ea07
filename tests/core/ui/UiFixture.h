#pragma once
// GameFixture plus what the UI framework keeps between tests: the setting assets, the haptics
// stand-in and the developer switch, all back to their defaults. Frames are 0.05 s so tween and
// toast timings fall between whole frames and the tests can check just before and just after.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/settings/SettingsAssets.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "platform/Haptics.h"

class UiFixture : public GameFixture {
 protected:
  static constexpr double kFrame = 0.05;

  UiFixture() {
    world.screenSize = {1080, 1920};
    engine::UiSystem::Install(world);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(kFrame);
      world.Tick(kFrame);
    }
  }
  // Frames covering about `seconds` of game time.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  // A press and release at the centre of the named button, one frame each.
  void Tap(const std::string& button) {
    engine::Button* b = engine::UiSystem::FindButton(world, button);
    ASSERT_NE(b, nullptr) << button;
    auto at = engine::UiSystem::ScreenCenterOf(*b->gameObject());
    ASSERT_TRUE(at.has_value()) << button;
    world.input.FeedPointer(*at, true);
    Frames(1);
    world.input.FeedPointer(*at, false);
    Frames(1);
  }
};
