/*
 * Copies the image's look into a quad, bringing fill and corner radius into range.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

UIQuad Image::MakeQuad() const {
  UIQuad q;
  q.color = color;
  q.sprite = sprite;
  q.icon = icon;
  q.fillMethod = fillMethod;
  // Clamping would let NaN through, so a non-finite amount draws full.
  q.fillAmount = std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
  q.fillOrigin = fillOrigin;
  q.cornerRadius = std::max(0.0f, cornerRadius);
  return q;
}

}  // namespace engine
