#pragma once
// The root of a UI tree. A screen canvas lays its tree out on the window from a 1080x1920
// portrait reference; a world canvas sits in the 3D scene and is drawn as a screen quad where
// its corners project. Lives on the root UI object; a Canvas below another canvas is just part
// of the outer tree (its sort order is not used).
#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

// How the reference resolution meets the window. Both use scale = min(W / 1080, H / 1920), so
// the whole reference layout always fits.
//  Expand: the canvas covers the whole window; the spare width or height goes around
//          centre-anchored elements, and edge-anchored elements stay on the window edges.
//  Fit:    the canvas is exactly the reference size, centred (letterboxed).
enum class CanvasScaleMode { Expand, Fit };

class Canvas : public UiBehaviour {
 public:
  Canvas() : UiBehaviour(UiKind::Canvas) {}

  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
  CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
  int sortOrder = 0;  // higher draws on top and takes the pointer first
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  // World canvases: the canvas rectangle in its own units, centred on its transform; the
  // transform's scale says how big a unit is in the world.
  glm::vec2 worldSize{1000.0f, 1000.0f};

  // Window pixels per reference unit (screen canvases).
  float scaleFactor() const;
  // The frame the canvas's direct children are laid out in.
  UiFrame RootFrame() const;
  // True when no ancestor carries a Canvas.
  bool IsRoot() const;

  // Registers with the world's UiSystem (installing it if needed) while enabled.
  void OnEnable() override;
  void OnDisable() override;

 private:
  UiFrame WorldFrame() const;
};

}  // namespace engine
