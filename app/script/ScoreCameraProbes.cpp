/*
 * Registers lambdas that look the level's managers up afresh on each read, so a probe holds no
 * pointer that a level change could leave stale. Where a manager, or the camera behind it, is
 * absent, the answer is the text "none" instead of a number. The stored best goes through
 * SaveManager and so needs no level. The one action changes the game, and is therefore put off
 * with QueueForNextFrame.
 */
#include "app/script/ScoreCameraProbes.h"

#include <cstdio>
#include <string>

#include "app/script/FlowProbes.h"
#include "app/script/ScriptProbes.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "engine/World.h"
#include "flight/CameraController.h"
#include "flight/DistanceManager.h"
#include "flight/ScoreManager.h"

namespace app::script {

namespace {

// The result may be null, so each caller tests it before following a manager reference.
Quillmark::InstanceManager::Managers* Level() { return Quillmark::InstanceManager::Managers::instance(); }

// Rounds to one decimal, so 12.34 gives "12.3". The text is cut at 31 characters if a value is
// longer than that.
std::string OneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace

void AddScoreCameraProbes(engine::World&, ScriptProbes& probes) {
  probes.Add("score", [](engine::World&, const std::string&) -> std::string {
    auto* m = Level();
    const Quillmark::ScoreManager* keeper = m ? m->scoreManager.Get() : nullptr;
    return keeper ? std::to_string(keeper->Score()) : "none";
  });
  probes.Add("best", [](engine::World&, const std::string&) -> std::string {
    // The 0 is the fallback passed for a best that has not been stored, so this probe has no
    // "none" answer.
    return std::to_string(
        Quillmark::Core::SaveManager::GetInt(Quillmark::Core::SaveManager::HighScore, 0));
  });
  probes.Add("range", [](engine::World&, const std::string&) -> std::string {
    auto* m = Level();
    const Quillmark::DistanceManager* keeper = m ? m->distanceManager.Get() : nullptr;
    return keeper ? OneDecimal(keeper->TargetDistance) : "none";
  });
  probes.Add("camera.fov", [](engine::World&, const std::string&) -> std::string {
    auto* m = Level();
    const Quillmark::CameraController* rig = m ? m->cameraController.Get() : nullptr;
    // Three links are followed here (level, controller, camera), and a break at any one of them
    // ends in "none".
    const engine::Camera* cam = rig ? rig->cam.Get() : nullptr;
    return cam ? OneDecimal(cam->fieldOfView) : "none";
  });
  // The shake's amplitude gain, two decimals: 0 at rest, 3 at lift-off, 2.5 at a touch-down.
  probes.Add("camera.shake", [](engine::World&, const std::string&) -> std::string {
    auto* m = Level();
    const Quillmark::CameraController* rig = m ? m->cameraController.Get() : nullptr;
    if (!rig) return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(rig->amplitudeGain()));
    return text;
  });
  probes.AddAction("Camera.Collect", [](engine::World& w) {
    // The controller is looked up inside the queued function, so it is the one present when the
    // banner is due. Without one the action does nothing.
    QueueForNextFrame(w, [] {
      auto* m = Level();
      if (Quillmark::CameraController* rig = m ? m->cameraController.Get() : nullptr) rig->Collect("GIFT BOX COLLECTED");
    });
  });
}

}  // namespace app::script
