#pragma once
// Small helpers the scene builders use to lay out screens: a canvas, rectangles, labels with the
// game's outlined text, and buttons. Positions are reference units (1080 x 1920 portrait).
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app::ui {

struct Place {
  glm::vec2 anchor{0.5f};    // anchorMin = anchorMax = anchor unless stretch is set
  glm::vec2 pivot{0.5f};
  glm::vec2 size{100.0f};
  glm::vec2 position{0.0f};  // anchored position, y up
  bool stretch = false;      // fill the parent
};

engine::GameObject* MakeCanvas(engine::World& w, const std::string& name, int sortOrder = 0);
engine::GameObject* Rect(engine::World& w, const std::string& name, engine::GameObject* parent, const Place& p);
engine::Image* Panel(engine::World& w, const std::string& name, engine::GameObject* parent, const Place& p,
                     glm::vec4 color, float cornerRadius = 0.0f, const std::string& sprite = "");
// A label with the game's outline.
engine::Label* Text(engine::World& w, const std::string& name, engine::GameObject* parent, const Place& p,
                    const std::string& text, float fontSize, glm::vec4 color = glm::vec4(1.0f), bool bold = true);
// A rounded button with a caption label child named "<name>Label".
engine::Button* Button(engine::World& w, const std::string& name, engine::GameObject* parent, const Place& p,
                       const std::string& caption, glm::vec4 color, float fontSize = 56.0f);

}  // namespace app::ui
