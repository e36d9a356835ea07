#pragma once
// A coloured rectangle, optionally a named procedural sprite ("circle", "rounded", "arrow"...;
// the renderer knows how to draw each) or an icon rendered from meshes, optionally partly filled
// for bars and radial timers (a ring sprite with a radial fill is a ring slice).
// Lives on a UI object with a RectTransform.
#include <string>

#include "engine/render/UIDrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  Image() : Graphic(UiKind::Image) {}

  std::string sprite;  // empty: a plain rectangle
  // An icon rendered from meshes (an IconLibrary id), tinted by `color`; without a renderer, or
  // for an id nobody registered, the image is a plain quad of its colour.
  std::string icon;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;  // 0..1, clamped when drawn
  int fillOrigin = 0;       // 0: left / bottom / top for radial; 1: right / top
  float cornerRadius = 0.0f;  // reference units

  // The quad for this image on a given frame; colour, alpha and clip are the caller's.
  UIQuad MakeQuad() const;
};

}  // namespace engine
