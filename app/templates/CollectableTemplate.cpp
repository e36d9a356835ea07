#include "app/templates/CollectableTemplate.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "app/art/CollectableArt.h"
#include "app/kit/UiBuilder.h"
#include "engine/Gradient.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "world/CollectableBase.h"
#include "world/CollectableNewIndicator.h"

namespace app::templates {

using Quillmark::CollectableType;

namespace {

// A short burst of bright paper bits, thrown out and falling.
engine::ParticleSystem* Confetti(engine::World& w, engine::Transform* under) {
  auto* go = w.CreateObject("Confetti", under);
  auto* p = go->AddComponent<engine::ParticleSystem>();
  p->playOnAwake = false;
  p->looping = false;
  p->duration = 1.0f;
  p->emissionEnabled = true;
  p->rateOverTime = 0.0f;
  p->bursts = {{.time = 0.0f, .count = 40}};
  p->simulationSpace = engine::ParticleSpace::World;
  p->blend = engine::ParticleBlend::Alpha;
  p->startLifetime = {0.6f, 1.1f};
  p->startSpeed = {6.0f, 11.0f};
  p->startSize = {0.25f, 0.45f};
  p->startColor = {1.0f, 0.85f, 0.3f, 1.0f};
  p->gravityModifier = 0.6f;
  p->shape.kind = engine::ParticleShapeKind::Sphere;
  p->shape.radius = 0.5f;
  p->maxParticles = 48;
  p->colorOverLifetime = engine::Gradient({{{1.0f, 0.3f, 0.5f}, 0.0f}, {{0.3f, 0.8f, 1.0f}, 0.5f}, {{1.0f, 0.9f, 0.2f}, 1.0f}},
                                          {{1.0f, 0.0f}, {1.0f, 0.7f}, {0.0f, 1.0f}});
  return p;
}

// The arrow's root is turned toward its box (the indicator reads its angle from it), but a world
// canvas is drawn upright, as the rectangle its corners span on screen. So the canvas is held
// upright and the same size in the world whatever the rocket does, and its elements are placed
// round the centre toward the box: the arrow image spun to point there, the icon and the
// distance beyond it, both left upright to stay readable.
class ArrowLayout : public engine::Component {
 public:
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::RectTransform> arrow, distance;
  std::array<engine::Ref<engine::RectTransform>, Quillmark::kCollectableTypeCount> icons;

  void LateUpdate() override {
    engine::GameObject* c = canvas.Get();
    if (!c) return;
    engine::Transform& ct = c->transform();
    ct.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 root = transform().lossyScale();
    if (root.x > 1e-6f) ct.localScale = glm::vec3(kArrowCanvasUnit * transform().localScale.x / root.x);
    const float angle = transform().eulerAngles().z;
    const glm::vec2 dir(-std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
    if (engine::RectTransform* a = arrow.Get()) {
      a->anchoredPosition = dir * kArrowRadius;
      a->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
    for (auto& icon : icons)
      if (engine::RectTransform* i = icon.Get()) i->anchoredPosition = dir * kIconRadius;
    if (engine::RectTransform* d = distance.Get()) d->anchoredPosition = dir * kTextRadius;
  }

 private:
  // Canvas units from the rocket's middle: the arrow clear of the hull, then the icon, then the text.
  static constexpr float kArrowRadius = 330.0f;
  static constexpr float kIconRadius = 420.0f;
  static constexpr float kTextRadius = 500.0f;
};

}  // namespace

Quillmark::CollectableBase* BuildCollectableSlot(engine::World& w, int index) {
  auto* go = w.CreateObject(kCollectable + std::to_string(index));
  go->transform().localScale = glm::vec3(0.0f);
  for (int t = 0; t < Quillmark::kCollectableTypeCount; ++t) {
    engine::GameObject* visual = art::BuildCollectableVisual(w, static_cast<CollectableType>(t), &go->transform());
    visual->SetActive(t == 0);
  }
  engine::ParticleSystem* confetti = Confetti(w, &go->transform());
  auto* slot = go->AddComponent<Quillmark::CollectableBase>();
  for (int t = 0; t < Quillmark::kCollectableTypeCount; ++t)
    slot->collectableVisuals[t] = go->transform().GetChild(t)->gameObject();
  slot->confettiParticle = confetti;
  return slot;
}

Quillmark::CollectableNewIndicator* BuildCollectableArrow(engine::World& w, int index) {
  auto* root = w.CreateObject(kCollectableIndicator + std::to_string(index));
  root->transform().localScale = glm::vec3(0.0f);
  // The canvas turns with the root; what it shows stands "up" from the rocket, toward the box.
  auto* canvasGo = w.CreateObject("ArrowCanvas", &root->transform());
  canvasGo->transform().localScale = glm::vec3(kArrowCanvasUnit);
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
  canvas->worldSize = {kArrowCanvasSize, kArrowCanvasSize};
  canvasGo->AddComponent<engine::RectTransform>()->Stretch();
  engine::Image* arrow =
      ui::Panel(w, "Arrow", canvasGo, {.size = {80, 80}, .position = {0, 330}}, Quillmark::CollectableNewIndicator::kWrongColor,
                0.0f, "arrow");
  arrow->raycastTarget = false;
  auto* indicator = root->AddComponent<Quillmark::CollectableNewIndicator>();
  indicator->_indicatorImg = arrow;
  indicator->_indicatorCanvas = canvas;
  for (int t = 0; t < Quillmark::kCollectableTypeCount; ++t) {
    const auto type = static_cast<CollectableType>(t);
    engine::Image* icon = ui::Panel(w, std::string("Icon") + Quillmark::NameOf(type), canvasGo,
                                    {.size = {90, 90}, .position = {0, 420}}, glm::vec4(1.0f));
    icon->icon = art::CollectableIconId(w, type);
    icon->raycastTarget = false;
    icon->gameObject()->SetActive(false);
    indicator->collectableIcons[t] = icon->gameObject();
  }
  indicator->_distanceTxt = ui::Text(w, "Distance", canvasGo, {.size = {240, 70}, .position = {0, 500}}, "", 56.0f);
  auto* layout = root->AddComponent<ArrowLayout>();
  layout->canvas = canvasGo;
  layout->arrow = arrow->gameObject()->GetComponent<engine::RectTransform>();
  layout->distance = indicator->_distanceTxt->gameObject()->GetComponent<engine::RectTransform>();
  for (int t = 0; t < Quillmark::kCollectableTypeCount; ++t)
    layout->icons[t] = indicator->collectableIcons[t]->GetComponent<engine::RectTransform>();
  return indicator;
}

}  // namespace app::templates
