#pragma once
// The rocket: the desk's rocket (body, mounts, one cell per position with its module object and
// level label) with what it needs to fly: the player controller (disabled until the rocket
// manager enables it), a flame, smoke and pad glow on every booster, the fuel gauge's liquid in
// the tank, the burn and frost overlays and the nose effects on the heat shield, a kinematic
// body (trigger pairs need one) and a collider held disabled for the rocket manager to enable
// on the player's rocket. Also the launch pad prop of the race and high-score modes.
#include "desk/DeskAssets.h"
#include "flight/FlightSettings.h"
#include "flight/RocketManager.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace Quillmark {
class RocketController;
}

namespace app::templates {

Quillmark::RocketController* BuildRocketTemplate(engine::World& w, const Quillmark::RocketsData::RocketData& entry,
                                                 const Quillmark::DeskAssets& assets,
                                                 const Quillmark::FlightSettings& settings);
// What the rocket manager builds its rockets with; captures only shared data.
Quillmark::RocketManager::RocketTemplate RocketTemplate(Quillmark::DeskAssets assets,
                                                        Quillmark::FlightSettings settings);
// A round pad with a ring on top (its first child, shown when placed).
engine::GameObject* BuildLandpod(engine::World& w, const Quillmark::FlightSettings& settings);
Quillmark::RocketManager::LandpodTemplate LandpodTemplate(Quillmark::FlightSettings settings);

}  // namespace app::templates
