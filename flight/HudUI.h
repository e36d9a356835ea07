#pragma once
// The flight HUD's data panel (temperature, speed and fuel read-outs): hidden at the level's
// start, shown at lift-off by the base, and hidden again as the player's rocket lifts when the
// remote switch turns it off. With the switch off the hide has to come after the show: this
// widget hears OnLiftOff before the player's rocket does (the rocket raises OnRocketLifted from
// its own OnLiftOff handler, and is made after the scene's UI). A widget of the in-game screen.
#include "flight/IndicatorUIBase.h"

namespace Quillmark::Core {
class RemoteBoolSO;
}

namespace Quillmark {

class HudUI : public IndicatorUIBase {
 public:
  const Core::RemoteBoolSO* remoteIsHighTemperatureSpeedFuelDataOn = nullptr;  // none: on

  void OnGameStartedHandler() override;
  void OnRocketLiftedHandler(RocketController* rocket) override;
};

}  // namespace Quillmark
