#pragma once
// The level scene's camera rig, reached as Managers.cameraController. For now it holds only the
// game camera the desk's pick rays and the steering read; the follow, look-at and shake work of
// the flight joins it later. A component of the level scene.
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/render/Looks.h"

namespace Quillmark {

class CameraController : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
};

}  // namespace Quillmark
