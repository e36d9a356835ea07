/*
 * Builds the red frame from four translucent bars and puts the HeatAlert that shows it on the same
 * canvas object.
 */
#include "app/hud/HeatAlertOverlay.h"

#include "app/kit/UiBuilder.h"
#include "engine/World.h"
#include "flight/HeatAlert.h"

namespace app::hud {

engine::Ref<Quillmark::HeatAlert> BuildHeatAlertOverlay(engine::World& w) {
  engine::GameObject* canvas = ui::MakeCanvas(w, kHighTemperatureCanvas, 15);
  canvas->AddComponent<engine::RectTransform>()->Stretch();
  const glm::vec4 red{1.0f, 0.08f, 0.05f, 0.35f};
  // Four bars round the edge, so the rocket in the middle stays in plain sight.
  struct Bar {
    const char* name;
    glm::vec2 anchor, size;
  };
  for (const Bar& b : {Bar{"HeatTop", {0.5f, 1.0f}, {1080, 90}}, Bar{"HeatBottom", {0.5f, 0.0f}, {1080, 90}},
                       Bar{"HeatLeft", {0.0f, 0.5f}, {70, 1920}}, Bar{"HeatRight", {1.0f, 0.5f}, {70, 1920}}}) {
    // Using the anchor as pivot keeps each bar flush with its screen edge: HeatTop hangs 90 units
    // down from the top.
    engine::Image* img = ui::Panel(w, b.name, canvas, {.anchor = b.anchor, .pivot = b.anchor, .size = b.size}, red);
    img->raycastTarget = false;
  }
  auto* alert = canvas->AddComponent<Quillmark::HeatAlert>();
  alert->highTemperatureCanvas = canvas->GetComponent<engine::Canvas>();
  // Only the Canvas component is switched off; the object stays active, and with it the HeatAlert
  // it carries.
  alert->highTemperatureCanvas->SetEnabled(false);
  return alert;
}

}  // namespace app::hud
