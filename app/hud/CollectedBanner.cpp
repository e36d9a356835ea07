#include "app/hud/CollectedBanner.h"

#include "app/kit/UiBuilder.h"
#include "engine/Gradient.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"

namespace app::hud {

namespace {

// Upper middle of the screen, under the score: the banner must not cover the rocket, which the
// flight camera keeps in the upper half. Looked at in a windowed run.
constexpr glm::vec2 kBannerAt{0.0f, 360.0f};
constexpr glm::vec2 kBannerSize{820.0f, 150.0f};
const glm::vec4 kBannerColor{0.98f, 0.55f, 0.1f, 0.95f};
// The confetti 6 units in front of the lens and a little above its axis.
constexpr glm::vec3 kBurstAt{0.0f, 1.0f, 6.0f};

}  // namespace

CollectedBanner BuildCollectedBanner(engine::World& w) {
  CollectedBanner made;
  engine::GameObject* canvas = ui::MakeCanvas(w, kCollectedCanvas, 21);
  canvas->AddComponent<engine::RectTransform>()->Stretch();
  auto* group = canvas->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
  engine::Image* pill = ui::Panel(w, kCollectedBanner, canvas, {.size = kBannerSize, .position = kBannerAt}, kBannerColor,
                                  kBannerSize.y * 0.5f);
  pill->raycastTarget = false;
  made.text = ui::Text(w, "CollectedText", pill->gameObject(), {.stretch = true}, "GIFT BOX COLLECTED", 64.0f);
  made.banner = pill->gameObject();
  pill->gameObject()->SetActive(false);
  return made;
}

engine::ParticleSystem* BuildCollectedBurst(engine::World& w, engine::GameObject* lens) {
  engine::GameObject* go = w.CreateObject(kCollectedBurst, lens ? &lens->transform() : nullptr);
  go->transform().localPosition = kBurstAt;
  auto* burst = go->AddComponent<engine::ParticleSystem>();
  burst->playOnAwake = false;
  burst->looping = false;
  burst->rateOverTime = 0.0f;
  burst->startLifetime = {0.8f, 1.4f};
  burst->startSpeed = {2.5f, 5.0f};
  burst->startSize = {0.08f, 0.16f};
  burst->gravityModifier = 0.35f;
  burst->shape.kind = engine::ParticleShapeKind::Sphere;
  burst->shape.radius = 0.3f;
  burst->blend = engine::ParticleBlend::Alpha;
  burst->colorOverLifetime = engine::Gradient::Between({1.0f, 0.85f, 0.25f, 1.0f}, {1.0f, 0.3f, 0.5f, 0.0f});
  return burst;
}

}  // namespace app::hud
