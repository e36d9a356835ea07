#pragma once
// Runs the UI for one World. In the Input phase it lays out every canvas, hit-tests the pointer
// and sends pointer events to buttons, sliders and scroll views; in the Render phase it lays out
// again (Update may have changed things) and fills the draw list the renderer reads. Owned by
// the World as a system (Install), alive as long as the World; canvases register themselves.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class SafeArea;
class ScrollRect;
class Slider;
class VerticalLayoutGroup;

class UiSystem : public FrameSystem {
 public:
  explicit UiSystem(World& world) : world_(world) {}

  // The world's UiSystem, added for the Input and Render phases on first use.
  static UiSystem& Install(World& world);

  void RunPhase(World& world, FramePhase phase) override;
  void OnObjectDestroyed(GameObject& go) override;

  // Filled in every Render phase, back to front, in pixels with the origin at the top left.
  const UIDrawList& drawList() const { return drawList_; }
  // Lays out and fills the draw list again from the world as it stands now. The window calls it
  // after World::Tick, beside drawing the 3D pass, so both show the same moment: after the
  // frame's destroys and any scene load.
  const UIDrawList& RefreshDrawList();

  // Screen density. No platform reports one headless; the app sets it from the display.
  float dpi = 160.0f;
  // The platform's safe area as insets from the window edges in pixels: left, bottom, right, top.
  glm::vec4 safeAreaInsets{0.0f};
  // How far a press on a button must move before a scroll view or slider above it takes it
  // over: a sixteenth of an inch, past a thumb's wobble on a tap.
  float DragThresholdPixels() const;

  // Lays out every canvas now (done anyway at the start of Input and Render).
  void UpdateLayout();
  // The topmost element that takes the pointer at a screen point (input coordinates), or null.
  GameObject* Raycast(glm::vec2 screenPoint);

  // The centre of an object's screen rectangle in input coordinates (window pixels, origin
  // bottom left), as laid out in the last pass; empty when the object is not under a canvas.
  static std::optional<glm::vec2> ScreenCenterOf(const GameObject& go);
  // The first active button on an object with this name, or null.
  static Button* FindButton(World& world, const std::string& name);

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

 private:
  struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool groupsAllowInteraction = true;  // no canvas group at or above turns interaction off
    bool clipped = false;
    UiRect clip;
  };
  // One drawable element of this pass. Raw pointers are fine here: nodes are rebuilt and
  // dropped within a single phase, before any object can be destroyed.
  struct Node {
    GameObject* object = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;
    UiFrame frame;
    UiRect rect;
    float rotationDegrees = 0.0f;
    Inherited state;
  };
  struct Tint {
    const Image* image;
    glm::vec4 color;
    const std::string* sprite;  // the button's pressed or disabled sprite, or null
  };

  // The enabled UI components of one object, sorted out with one cast each.
  struct Parts {
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    ScrollRect* scroll = nullptr;
    SafeArea* safeArea = nullptr;
    // A Canvas switched off hides its whole tree, also when it sits inside another canvas: that
    // is how a screen nested under the scene's canvas is shown and hidden without deactivating it.
    bool hidden = false;
    // Any canvas group at all, enabled or not: only such objects can turn interaction off.
    bool anyGroup = false;
  };
  // What an object's parts are depends only on its components, their enabled and queued state
  // and whether the object is active, all of which bump World::structureVersion: the sort is
  // kept per object until the version moves on, instead of a cast per component per pass.
  struct CachedParts {
    const GameObject* owner = nullptr;  // whose slot this is; null while the slot is free
    uint64_t version = 0;
    Parts parts;
  };
  Parts PartsOf(const GameObject& go);

  void RootCanvases(std::vector<Canvas*>& roots);
  void LayoutTree(GameObject& go);
  void BuildNodes();
  void Walk(GameObject& go, const Parts& p, const UiFrame& frame, Inherited state);
  int HitIndex(glm::vec2 p) const;
  void HandlePointer();
  void FillDrawList();

  World& world_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Node> nodes_;     // scratch, empty between phases
  std::vector<Tint> tints_;     // scratch, empty between phases
  std::vector<Canvas*> roots_;  // scratch for the root canvases, kept for its capacity
  // The enabled root canvases as found at rootsVersion_ (finding a root walks the parents for a
  // Canvas), dropped when a canvas registers or leaves; sorted afresh on each use, as a sort
  // order may be changed at any time.
  std::vector<Canvas*> rootCandidates_;
  uint64_t rootsVersion_ = 0;
  // Each object's entry sits in the slot the object remembers (GameObject::uiPartsSlot_), so a
  // pass reads it without a hash look-up per object; a destroyed object's slot is freed for the
  // next one. A slot is the object's only while its owner says so, so an object that kept a
  // number from elsewhere just gets a slot of its own. Slot 0 is never used.
  std::vector<CachedParts> partSlots_;
  std::vector<uint32_t> freePartSlots_;
  UIDrawList drawList_;
  Ref<PointerTarget> hovered_, pressed_, dragTarget_;
  glm::vec2 pressPosition_{0.0f}, lastPosition_{0.0f};
};

}  // namespace engine
