#pragma once
// The booster module. On the desk it shows its level's look and desk pose; on a rocket it also
// starts its pad effect, and its flight work (flame, sound, sputter) joins it with the flight.
// A component on the booster object of every cell.
#include "desk/RocketPart.h"

namespace Quillmark {}  // namespace Quillmark
namespace engine {
class ParticleSystem;
}  // namespace engine
namespace Quillmark {

class BoosterController : public RocketPart {
 public:
  BoosterController() { rocketPartType = RocketPartType::Booster; }

  engine::Ref<engine::ParticleSystem> preFireParticle;   // the glow on the pad
  engine::Ref<engine::ParticleSystem> postFireParticle;  // the flame in flight

  const BoosterSO* Asset() const { return ModuleData ? ModuleData->Booster(level) : nullptr; }

  void ResetValues() override {}
  void UpdateBaseVisual() override { ShowLevelLook(); }
  void InitOnRocket() override;
  void InitOnDesk() override;
  void ApplyDeskTransform() override;
};

}  // namespace Quillmark
