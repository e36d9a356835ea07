#pragma once
// The level's section for the merge desk, after the world and before the flight: the desk with
// its cells, the input manager and its detector, the rocket manager (which puts the equipped
// rocket on the pad on its first frame), the camera rig that holds the game camera, and the sell
// button over the desk top. It makes these from the desk's assets; the level scene hands them to
// the managers and to the audio manager (docs/scenes.md lists the objects in order).
#include "desk/DeskBuilder.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace Quillmark {
class CameraController;
class SellButton;
struct DeskAssets;
namespace Economy {
class AboveBannerStrip;
}
}  // namespace Quillmark

namespace app::level {

inline constexpr const char* kCameraRig = "CameraController";
inline constexpr const char* kFlightCamera = "FlightCamera";  // the rig's virtual camera, its child
inline constexpr const char* kSellCanvas = "SellCanvas";
inline constexpr const char* kSellArea = "SellArea";
inline constexpr const char* kSellButton = "SellButton";

struct LevelDesk {
  Quillmark::Desk::DeskSceneObjects objects;  // empty when the assets are missing
  engine::Ref<Quillmark::CameraController> cameraController;
  engine::Ref<Quillmark::SellButton> sellButton;
  engine::Ref<Quillmark::Economy::AboveBannerStrip> sellArea;  // keeps the button off the banner's strip
};

// Without the desk's assets (a scene built with no assets loaded) only the camera rig is made.
LevelDesk BuildDeskSection(engine::World& w, const Quillmark::DeskAssets& assets, engine::Camera* camera);

}  // namespace app::level
