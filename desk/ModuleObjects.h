#pragma once
// Pieces the desk and rocket builders share: a module object of one kind (renderers, pick box,
// effects) and a level label (a small world canvas). Made inactive-safe: they add components and
// set fields only, and never rely on Awake having run.
#include <glm/glm.hpp>

#include "desk/DeskAssets.h"
#include "desk/RocketPartType.h"

namespace engine {
class World;
class Transform;
class Canvas;
class Label;
class GameObject;
}  // namespace engine

namespace Quillmark {

class RocketPart;

namespace Desk {

// Sizes of the pick boxes of the module kinds at scale one (their meshes fit inside).
glm::vec3 ModuleBoxSize(RocketPartType kind);

RocketPart* BuildModuleObject(engine::World& w, engine::Transform* parent, RocketPartType kind,
                              const DeskAssets& assets);

struct LevelLabel {
  engine::Canvas* canvas = nullptr;
  engine::GameObject* group = nullptr;  // what is shown and hidden with the module
  engine::Label* text = nullptr;
};

// A desk label: canvas > group > text (the text's parent is the group). A rocket label: canvas >
// group > back > text (the text's grandparent is the group), sized so that the small "LVL" of its
// text sits above the number. Canvas units are world units.
LevelLabel BuildLevelLabel(engine::World& w, engine::Transform* parent, bool onRocket, glm::vec3 localPosition);

}  // namespace Desk

}  // namespace Quillmark
