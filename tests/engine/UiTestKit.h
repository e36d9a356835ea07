#pragma once
// A small world with the UI system for UI tests: a 1080x1920 window unless told otherwise, so one
// reference unit is one pixel and expected rectangles can be read straight off the layout.
#include <string>

#include <glm/glm.hpp>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

struct Placement {
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, size{100.0f}, position{0.0f};
};

class UiWorld {
 public:
  explicit UiWorld(glm::ivec2 screen = {1080, 1920}) : ui(engine::UiSystem::Install(world)) {
    world.screenSize = screen;
  }

  engine::GameObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
    engine::GameObject* go = world.CreateObject(name);
    go->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
    return go;
  }
  engine::GameObject* Element(const std::string& name, engine::GameObject* parent, const Placement& p = {}) {
    engine::GameObject* go = world.CreateObject(name, &parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = p.anchorMin;
    rt->anchorMax = p.anchorMax;
    rt->pivot = p.pivot;
    rt->sizeDelta = p.size;
    rt->anchoredPosition = p.position;
    return go;
  }
  engine::Image* ImageAt(const std::string& name, engine::GameObject* parent, const Placement& p = {}) {
    return Element(name, parent, p)->AddComponent<engine::Image>();
  }
  engine::Button* ButtonAt(const std::string& name, engine::GameObject* parent, const Placement& p = {}) {
    engine::GameObject* go = Element(name, parent, p);
    go->AddComponent<engine::Image>();
    return go->AddComponent<engine::Button>();
  }

  // One frame with the pointer at a window position (input coordinates), held or not.
  void Frame(glm::vec2 at, bool held) {
    world.input.FeedPointer(at, held);
    world.Tick(1.0 / 30.0);
  }
  void Tap(glm::vec2 at) {
    Frame(at, true);
    Frame(at, false);
  }
  glm::vec2 CenterOf(const std::string& name) {
    engine::GameObject* go = world.Find(name);
    return go ? engine::UiSystem::ScreenCenterOf(*go).value_or(glm::vec2(-1.0f)) : glm::vec2(-1.0f);
  }
  engine::UiRect RectOf(engine::GameObject* go) { return go->GetComponent<engine::RectTransform>()->ScreenRect(); }

  engine::World world;
  engine::UiSystem& ui;
};

inline Placement Stretched() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}}; }

}  // namespace uitest
