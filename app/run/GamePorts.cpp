/*
 * Forwards to the two classes whose static calls fill in the economy's ports.
 */
#include "app/run/GamePorts.h"

#include "desk/DeskModuleLevels.h"
#include "services/RewardedOffer.h"

namespace app {

void InstallGamePorts() {
  Quillmark::Services::RewardedOffer::InstallEconomyPort();
  Quillmark::DeskModuleLevels::InstallEconomyPort();
}

}  // namespace app
