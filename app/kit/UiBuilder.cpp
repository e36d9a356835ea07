/*
 * Builds UI objects in layers: Rect creates and places an object, Panel and Text each put a
 * graphic on one, and Button combines a Panel with a Text child. MakeCanvas makes the parentless
 * root they hang from.
 */
#include "app/kit/UiBuilder.h"

#include "engine/World.h"

namespace app::ui {

engine::GameObject* MakeCanvas(engine::World& w, const std::string& name, int sortOrder) {
  auto* go = w.CreateObject(name);
  go->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
  return go;
}

engine::GameObject* Rect(engine::World& w, const std::string& name, engine::GameObject* parent, const Place& p) {
  // The parent is dereferenced at once, so it must not be null.
  auto* go = w.CreateObject(name, &parent->transform());
  auto* rt = go->AddComponent<engine::RectTransform>();
  if (p.stretch) {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // With the anchors on the parent's corners, a zero delta means exactly the parent's size.
    // Place's size and anchor are ignored here, but pivot and position still apply.
    rt->sizeDelta = {0, 0};
  } else {
    rt->anchorMin = rt->anchorMax = p.anchor;
    // The two anchors coincide, so the delta is the size itself.
    rt->sizeDelta = p.size;
  }
  rt->pivot = p.pivot;
  rt->anchoredPosition = p.position;
  return go;
}

engine::Image* Panel(engine::World& w, const std::string& name, engine::GameObject* parent, const Place& p,
                     glm::vec4 color, float cornerRadius, const std::string& sprite) {
  auto* img = Rect(w, name, parent, p)->AddComponent<engine::Image>();
  img->color = color;
  img->cornerRadius = cornerRadius;
  img->sprite = sprite;
  return img;
}

engine::Label* Text(engine::World& w, const std::string& name, engine::GameObject* parent, const Place& p,
                    const std::string& text, float fontSize, glm::vec4 color, bool bold) {
  auto* label = Rect(w, name, parent, p)->AddComponent<engine::Label>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->bold = bold;
  label->outlineColor = {0.05f, 0.08f, 0.2f, 1.0f};
  // The outline grows with the text but never falls below 2: size 92 gives 5.52, while size 20
  // would give 1.2 and gets 2.
  label->outlineWidth = std::max(2.0f, fontSize * 0.06f);
  return label;
}

engine::Button* Button(engine::World& w, const std::string& name, engine::GameObject* parent, const Place& p,
                       const std::string& caption, glm::vec4 color, float fontSize) {
  // The corners follow the shorter side: 420 x 160 gives a radius of 48. A stretched button still
  // takes this from Place's size, 30 for the default 100 x 100.
  auto* img = Panel(w, name, parent, p, color, std::min(p.size.x, p.size.y) * 0.3f);
  auto* button = img->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = img;
  Place fill;
  fill.stretch = true;
  Text(w, name + "Label", img->gameObject(), fill, caption, fontSize);
  return button;
}

}  // namespace app::ui
