#include "app/scenes/level/FlightSection.h"

namespace app::level {

LevelFlight BuildFlightSection(engine::World&) { return {}; }

}  // namespace app::level
