/*
 * Each pass runs in a fixed order: layout moves the rectangles, BuildNodes flattens the canvas
 * trees into a back-to-front list, and then either the pointer is tested against that list or the
 * draw list is filled from it. Walk carries alpha, clipping and raycast state down the tree, so
 * each node holds its final state and can be read alone. The nodes and tints hold raw pointers and
 * are emptied when the pass ends. Component look-ups go through a per-object cache tied to the
 * world's structure version.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// The nearest enabled pointer target at or above an object.
PointerTarget* TargetAt(const GameObject& go, bool mustClaimDrag) {
  // Starts at the object itself, so a hit on a label inside a button climbs to the button. With
  // `mustClaimDrag`, targets that don't claim drags are passed over and the climb goes on.
  for (const Transform* t = &go.transform(); t; t = t->parent())
    for (auto& c : t->gameObject()->components()) {
      auto* pt = dynamic_cast<PointerTarget*>(c.get());
      if (pt && pt->isActiveAndEnabled() && (!mustClaimDrag || pt->ClaimsDrag())) return pt;
    }
  return nullptr;
}

// Input coordinates (y up) to draw-list coordinates (y down).
glm::vec4 FlipRect(const UiRect& r, float screenH) { return {r.min.x, screenH - r.max.y, r.max.x, screenH - r.min.y}; }

}  // namespace

UiSystem& UiSystem::Install(World& world) {
  // Calling this again returns the system already there, so a world gets one UiSystem however many
  // callers install it.
  if (UiSystem* s = world.GetSystem<UiSystem>()) return *s;
  return world.AddOwnedSystem<UiSystem>({FramePhase::Input, FramePhase::Render}, world);
}

UiSystem::Parts UiSystem::PartsOf(const GameObject& go) {
  const uint64_t version = world_.structureVersion();
  uint32_t slot = go.uiPartsSlot_;
  // The remembered number is trusted only if the slot names this object as its owner; otherwise
  // the object gets a slot of its own, a freed one first.
  if (slot == 0 || slot >= partSlots_.size() || partSlots_[slot].owner != &go) {
    if (!freePartSlots_.empty()) {
      slot = freePartSlots_.back();
      freePartSlots_.pop_back();
    } else {
      if (partSlots_.empty()) partSlots_.emplace_back();  // slot 0 stays unused
      slot = static_cast<uint32_t>(partSlots_.size());
      partSlots_.emplace_back();
    }
    // Wipes whatever the previous owner left before the new one is recorded.
    partSlots_[slot] = CachedParts{};
    partSlots_[slot].owner = &go;
    go.uiPartsSlot_ = slot;
  }
  // Taken only after any growth of partSlots_, which would invalidate the reference. The parts are
  // returned by value for the same reason: callers keep them while visiting children that may add
  // slots.
  CachedParts& cached = partSlots_[slot];
  if (cached.version == version) return cached.parts;
  Parts p;
  p.rect = go.GetComponent<RectTransform>();
  for (auto& c : go.components()) {
    auto* ub = dynamic_cast<UiBehaviour*>(c.get());
    if (!ub) continue;
    // Noted before the enabled check below, so disabled groups count here while `group` stays null
    // for them.
    if (ub->uiKind() == UiKind::Group) p.anyGroup = true;
    if (!ub->enabled() && ub->uiKind() == UiKind::Canvas) p.hidden = true;
    if (!ub->isActiveAndEnabled()) continue;
    // The casts below are unchecked and rely on each component passing the UiKind of its own class
    // to the base constructor. The first enabled image or label wins; for the other kinds the last
    // one does.
    switch (ub->uiKind()) {
      case UiKind::Group:
        p.group = static_cast<CanvasGroup*>(ub);
        break;
      case UiKind::Image:
        if (!p.image) p.image = static_cast<Image*>(ub);
        break;
      case UiKind::Label:
        if (!p.label) p.label = static_cast<Label*>(ub);
        break;
      case UiKind::Button:
        p.button = static_cast<Button*>(ub);
        break;
      case UiKind::Slider:
        p.slider = static_cast<Slider*>(ub);
        break;
      case UiKind::Layout:
        p.layout = static_cast<VerticalLayoutGroup*>(ub);
        break;
      case UiKind::Scroll:
        p.scroll = static_cast<ScrollRect*>(ub);
        break;
      case UiKind::SafeArea:
        p.safeArea = static_cast<SafeArea*>(ub);
        break;
      case UiKind::Canvas:
      case UiKind::Rect:
        break;
    }
  }
  cached.parts = p;
  cached.version = version;
  return p;
}

void UiSystem::OnObjectDestroyed(GameObject& go) {
  const uint32_t slot = go.uiPartsSlot_;
  // An object that never had a slot, or whose number belongs to another owner, must not free that
  // slot.
  if (slot == 0 || slot >= partSlots_.size() || partSlots_[slot].owner != &go) return;
  partSlots_[slot] = CachedParts{};
  freePartSlots_.push_back(slot);
  go.uiPartsSlot_ = 0;
}

float UiSystem::DragThresholdPixels() const {
  constexpr float kInches = 1.0f / 16.0f;
  // 160 dpi gives 10 pixels and 320 gives 20. An unusable density counts as 160, and the result
  // never drops below one pixel.
  return std::max(1.0f, (std::isfinite(dpi) && dpi > 0.0f ? dpi : 160.0f) * kInches);
}

void UiSystem::Register(Canvas& canvas) {
  // Reset even when the canvas turns out to be registered already, so the root candidates are
  // looked up again.
  rootsVersion_ = 0;
  for (auto& c : canvases_)
    if (c == &canvas) return;
  canvases_.emplace_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
  rootsVersion_ = 0;
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == &canvas; });
}

void UiSystem::RootCanvases(std::vector<Canvas*>& roots) {
  if (const uint64_t version = world_.structureVersion(); rootsVersion_ != version) {
    // Destroyed canvases go first, because the loop below uses each reference without a null
    // check.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    rootCandidates_.clear();
    for (auto& ref : canvases_)
      if (Canvas* c = ref.Get(); c->isActiveAndEnabled() && c->IsRoot()) rootCandidates_.push_back(c);
    rootsVersion_ = version;
  }
  roots.assign(rootCandidates_.begin(), rootCandidates_.end());
  // Ascending, so a higher sort order is drawn later and hit first. Equal orders fall back to
  // creation order, which keeps the result the same from pass to pass.
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->gameObject()->creationIndex() < b->gameObject()->creationIndex();
  });
}

void UiSystem::RunPhase(World&, FramePhase phase) {
  if (phase != FramePhase::Input && phase != FramePhase::Render) return;
  UpdateLayout();
  BuildNodes();
  if (phase == FramePhase::Input)
    HandlePointer();
  else
    FillDrawList();
  nodes_.clear();
  tints_.clear();
}

const UIDrawList& UiSystem::RefreshDrawList() {
  UpdateLayout();
  BuildNodes();
  FillDrawList();
  nodes_.clear();
  tints_.clear();
  return drawList_;
}

// ---------------------------------------------------------------- layout

void UiSystem::UpdateLayout() {
  // Borrowed rather than shared, so a layout pass started from inside this one gets its own.
  std::vector<Canvas*> roots = std::move(roots_);
  RootCanvases(roots);
  // Works on the borrowed list; it is handed back afterwards so its capacity is reused.
  for (Canvas* c : roots) LayoutTree(*c->gameObject());
  roots_ = std::move(roots);
}

void UiSystem::LayoutTree(GameObject& go) {
  // Checking the object's own flag is enough: an inactive ancestor within the tree has already
  // stopped the descent.
  if (!go.activeSelf()) return;
  const Parts p = PartsOf(go);
  if (p.hidden) return;
  // Runs before the slider, layout and children steps, so they work from the adjusted rectangle.
  if (p.safeArea) p.safeArea->Apply(safeAreaInsets);
  if (p.slider) p.slider->UpdateVisuals();
  if (p.layout) p.layout->Arrange();
  // By index on the live list rather than over a copy (a copy per object per pass was a good
  // part of the layout's cost): nothing here adds or removes children, and should an arrange
  // ever do so the loop still reads a valid list.
  const std::vector<Transform*>& kids = go.transform().children();
  for (size_t i = 0; i < kids.size(); ++i) LayoutTree(*kids[i]->gameObject());
  // Again once nested groups below have settled their heights, then keep scroll content in range.
  if (p.layout) p.layout->Arrange();
  // Must come last, since the scroll range depends on the content's final height.
  if (p.scroll) p.scroll->Clamp();
}

// ---------------------------------------------------------------- nodes

void UiSystem::BuildNodes() {
  nodes_.clear();
  tints_.clear();
  std::vector<Canvas*> roots = std::move(roots_);
  RootCanvases(roots);
  for (Canvas* c : roots) {
    const UiFrame root = c->RootFrame();
    if (!root.valid) continue;
    // A root canvas may sit under other objects: their groups count for its buttons too.
    Inherited top;
    const Transform* above = c->transform().parent();
    // Only the interaction state is taken from above the canvas. Alpha, raycast blocking and
    // clipping start from their defaults.
    top.groupsAllowInteraction = !above || CanvasGroup::AllowsInteraction(*above->gameObject());
    Walk(*c->gameObject(), PartsOf(*c->gameObject()), root, top);
  }
  roots_ = std::move(roots);
}

// `state` is passed by value, so what one object changes reaches its descendants but not its
// siblings.
void UiSystem::Walk(GameObject& go, const Parts& p, const UiFrame& frame, Inherited state) {
  if (p.hidden) return;
  if (p.group) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A non-finite alpha counts as 1.
    state.alpha *= std::isfinite(p.group->alpha) ? std::clamp(p.group->alpha, 0.0f, 1.0f) : 1.0f;
    state.blocksRaycasts = state.blocksRaycasts && p.group->blocksRaycasts;
  }
  if (p.anyGroup) state.groupsAllowInteraction = state.groupsAllowInteraction && CanvasGroup::AllowsInteractionOn(go);
  const UiRect rect = frame.ScreenRect();
  // The tinted image may sit on another object, so the tint is recorded here and matched by image
  // pointer once all nodes exist.
  if (p.button)
    if (const Image* img = p.button->TintedImage())
      tints_.push_back(
          {img, p.button->TintWhen(state.groupsAllowInteraction), p.button->SpriteWhen(state.groupsAllowInteraction)});
  if (p.image || p.label) {
    Node n;
    n.object = &go;
    n.image = p.image;
    n.label = p.label;
    n.frame = frame;
    n.rect = rect;
    n.state = state;
    const glm::quat& q = go.transform().localRotation;
    if (q != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) n.rotationDegrees = go.transform().localEulerAngles().z;
    // Added before the children are visited, so a parent is drawn beneath them.
    nodes_.push_back(n);
  }
  if (p.scroll) {
    // Set after this object's own node was stored: the scroll view's background keeps the outer
    // clip and only its descendants get the new one. Nested views intersect, and disjoint ones
    // leave an empty rectangle that contains no point.
    state.clip = state.clipped ? state.clip.Intersect(rect) : rect;
    state.clipped = true;
  }
  for (Transform* k : go.transform().children()) {
    GameObject& child = *k->gameObject();
    if (!child.activeSelf()) continue;
    const Parts childParts = PartsOf(child);
    const UiFrame f = RectTransform::ChildFrame(frame, childParts.rect, *k);
    Walk(child, childParts, f, state);
  }
}

// Needs the nodes of the current pass. Alpha plays no part, so a fully faded element still takes
// the pointer unless its group stops blocking raycasts.
int UiSystem::HitIndex(glm::vec2 p) const {
  // Back to front: the last drawn is the first hit (higher canvases, later siblings, children).
  for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
    const Node& n = nodes_[static_cast<size_t>(i)];
    if (!n.state.blocksRaycasts) continue;
    const bool target = (n.image && n.image->raycastTarget) || (n.label && n.label->raycastTarget);
    if (!target) continue;
    if (n.state.clipped && !n.state.clip.Contains(p)) continue;
    if (n.rect.Contains(p)) return i;
  }
  return -1;
}

GameObject* UiSystem::Raycast(glm::vec2 screenPoint) {
  // Rebuilds the nodes but doesn't run layout, so rectangles are as the last layout and any later
  // changes left them.
  BuildNodes();
  const int i = HitIndex(screenPoint);
  GameObject* hit = i >= 0 ? nodes_[static_cast<size_t>(i)].object : nullptr;
  nodes_.clear();
  tints_.clear();
  return hit;
}

// ---------------------------------------------------------------- pointer

void UiSystem::HandlePointer() {
  Input& in = world_.input;
  const glm::vec2 pos = in.mousePosition();
  const int hit = HitIndex(pos);
  PointerTarget* target = hit >= 0 ? TargetAt(*nodes_[static_cast<size_t>(hit)].object, false) : nullptr;
  PointerEvent ev{pos, pos - lastPosition_, pressPosition_};

  if (hovered_.Get() != target) {
    // The old target hears its exit before the new one hears its enter.
    if (PointerTarget* old = hovered_.Get()) old->OnPointerExit(ev);
    hovered_ = target;
    if (target) target->OnPointerEnter(ev);
  }

  if (in.GetMouseButtonDown()) {
    // Both positions start at the press, so the first drag delta is measured from there.
    pressPosition_ = lastPosition_ = pos;
    ev.pressPosition = pos;
    ev.delta = glm::vec2(0.0f);
    pressed_ = target;
    dragTarget_ = target && target->ClaimsDrag() ? target : nullptr;
    // Any raycast target under the pointer owns the press, interactable or not: a greyed-out
    // button or a popup's plain dim image must not let the tap through to the world behind it.
    if (hit >= 0) in.pointerCapturedByUI = true;
    if (target) target->OnPointerDown(ev);
    return;
  }

  if (in.GetMouseButton()) {
    PointerTarget* pressed = pressed_.Get();
    // Only a press without a drag owner can be handed over; a slider claimed the drag on press and
    // keeps it.
    if (!dragTarget_ && pressed && glm::length(pos - pressPosition_) > DragThresholdPixels()) {
      // A press on a button inside a scroll view becomes a scroll once it really moves.
      if (const Transform* parent = pressed->transform().parent())
        if (PointerTarget* claim = TargetAt(*parent->gameObject(), true)) {
          pressed->OnPointerUp(ev, true);
          // With no pressed target left, the later release produces no click.
          pressed_.Reset();
          dragTarget_ = claim;
          lastPosition_ = pressPosition_;  // the move so far goes to the new owner
        }
    }
    // A held but motionless pointer sends no drag events.
    if (PointerTarget* d = dragTarget_.Get(); d && pos != lastPosition_) {
      ev.delta = pos - lastPosition_;
      d->OnDrag(ev);
    }
    lastPosition_ = pos;
    return;
  }

  if (in.GetMouseButtonUp()) {
    if (PointerTarget* pressed = pressed_.Get()) {
      pressed->OnPointerUp(ev, false);
      // Up comes first, and a click follows only if the pointer is released over the target that
      // was pressed.
      if (pressed == target) pressed->OnPointerClick(ev);
    }
    pressed_.Reset();
    dragTarget_.Reset();
  }
  lastPosition_ = pos;
}

// ---------------------------------------------------------------- drawing

void UiSystem::FillDrawList() {
  drawList_.Clear();
  const float screenH = static_cast<float>(world_.screenSize.y);
  // The default clip of a quad stands for no clipping.
  const glm::vec4 noClip = UIQuad{}.clip;
  for (const Node& n : nodes_) {
    const float alpha = n.state.alpha;
    if (alpha <= 0.0f) continue;  // a faded-out group costs the renderer nothing
    // On a 720 pixel high screen, y from 100 to 150 becomes 570 to 620.
    const glm::vec4 bounds = FlipRect(n.rect, screenH);
    const glm::vec4 clip = n.state.clipped ? FlipRect(n.state.clip, screenH) : noClip;
    const glm::vec2 ppu = glm::abs(n.frame.scale);
    if (n.image) {
      UIDrawItem item;
      item.kind = UIDrawItem::Kind::Quad;
      UIQuad& q = item.quad;
      q = n.image->MakeQuad();
      for (const Tint& t : tints_)
        if (t.image == n.image) {
          // Several buttons may tint one image: their colors multiply, and the last sprite given
          // wins.
          q.color *= t.color;
          if (t.sprite) q.sprite = *t.sprite;
        }
      q.color.a *= alpha;
      q.min = {bounds.x, bounds.y};
      q.max = {bounds.z, bounds.w};
      q.rotationDegrees = n.rotationDegrees;
      // The smaller scale is used: a radius of 8 at scale 2 by 1.5 becomes 12 pixels.
      q.cornerRadius *= std::min(ppu.x, ppu.y);
      q.clip = clip;
      if (q.color.a > 0.0f) drawList_.items.push_back(std::move(item));
    }
    // Follows the image, so on an object with both the text lies on top.
    if (n.label) {
      UIDrawItem item;
      item.kind = UIDrawItem::Kind::Text;
      UIText& t = item.text;
      t = n.label->MakeText(ppu.y);
      if (t.runs.empty()) continue;
      t.min = {bounds.x, bounds.y};
      t.max = {bounds.z, bounds.w};
      t.alpha = alpha;
      t.clip = clip;
      drawList_.items.push_back(std::move(item));
    }
  }
}

// ---------------------------------------------------------------- lookups

std::optional<glm::vec2> UiSystem::ScreenCenterOf(const GameObject& go) {
  // Computed from the transform chain rather than the node list, so it works between passes.
  const UiFrame f = RectTransform::FrameOf(go.transform());
  if (!f.valid) return std::nullopt;
  return f.ScreenRect().center();
}

Button* UiSystem::FindButton(World& world, const std::string& name) {
  // With several buttons of that name, the first in the world's search order is returned.
  for (Button* b : world.FindObjectsOfType<Button>())
    if (b->gameObject()->name() == name) return b;
  return nullptr;
}

}  // namespace engine
