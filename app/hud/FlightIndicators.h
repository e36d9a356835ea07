#pragma once
// The flight's score display and altitude gauge on the in-game screen, built in this order:
//   "ScoreDisplay" (ScoreUI: "ScoreText", "BestCaption", "BestText"), top centre;
//   "HighScoreScoreDisplay" ("HighScoreScoreText"), top centre, inactive until the high-score
//   mode shows it;
//   "AltitudeGauge" (AltitueIndicator: "AltitudeBar", "CurrentPlanetIcon" at the bottom,
//   "TargetPlanetIcon" at the top, "AltitudeRocketIcon" between them), on the right edge.
// Each widget has its own canvas group, hidden on its first frame and shown at lift-off; none of
// them takes the pointer.
#include "engine/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class AltitueIndicator;
class ScoreUI;
}  // namespace Quillmark

namespace app::hud {

inline constexpr const char* kScoreDisplay = "ScoreDisplay";
inline constexpr const char* kHighScoreScoreDisplay = "HighScoreScoreDisplay";
inline constexpr const char* kAltitudeGauge = "AltitudeGauge";

struct FlightIndicators {
  engine::Ref<Quillmark::ScoreUI> score;
  engine::Ref<Quillmark::AltitueIndicator> altitude;
};

FlightIndicators BuildFlightIndicators(engine::World& w, engine::GameObject* screen);

}  // namespace app::hud
