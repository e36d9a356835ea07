/*
 * Recovers a transparent image from two opaque renders. CaptureTransparentScreenshot draws the
 * camera twice through the shared renderer pointer, and ComposeTransparent merges the two buffers
 * before the renderer writes the PNG. SetRenderer must have been given a renderer first, or a
 * capture logs a warning and returns false.
 */
#include "core/CaptureScreenshot.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace Quillmark::Core {

namespace {
IOffscreenRenderer* renderer = nullptr;

// Clamping first keeps the rounded result within 0 to 255, so the cast cannot wrap.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void CaptureScreenshot::SetRenderer(IOffscreenRenderer* r) { renderer = r; }
IOffscreenRenderer* CaptureScreenshot::Renderer() { return renderer; }

bool CaptureScreenshot::CaptureTransparentScreenshot(const engine::Camera& cam, int width, int height,
                                                     const std::string& screengrabfilePath) {
  if (!renderer) {
    engine::Log().warn("cannot capture {}: no renderer in a headless run", screengrabfilePath);
    return false;
  }
  if (width <= 0 || height <= 0) {
    engine::Log().error("cannot capture {}: size {}x{}", screengrabfilePath, width, height);
    return false;
  }
  std::vector<uint8_t> black, white;
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  // A failed black shot skips the white one. Both sizes are checked because the merge pairs the
  // shots byte by byte.
  if (!renderer->RenderCamera(cam, width, height, {0, 0, 0, 1}, black) ||
      !renderer->RenderCamera(cam, width, height, {1, 1, 1, 1}, white) || black.size() != bytes ||
      white.size() != bytes) {
    engine::Log().error("cannot capture {}: the offscreen render failed", screengrabfilePath);
    return false;
  }
  return renderer->WritePng(screengrabfilePath, width, height, ComposeTransparent(black, white));
}

std::vector<uint8_t> CaptureScreenshot::ComposeTransparent(const std::vector<uint8_t>& black,
                                                           const std::vector<uint8_t>& white) {
  std::vector<uint8_t> out(black.size(), 0);
  for (size_t i = 0; i + 3 < black.size() && i + 3 < white.size(); i += 4) {
    // Red 51 on black and 102 on white gives 0.2 - 0.4 + 1 = 0.8, stored as 204; the colour is 0.2
    // / 0.8 = 0.25, stored as 64.
    const float alpha = black[i] / 255.0f - white[i] / 255.0f + 1.0f;
    if (alpha == 0.0f) continue;  // background only: fully transparent
    for (size_t c = 0; c < 3; ++c) out[i + c] = ToByte(black[i + c] / 255.0f / alpha);
    out[i + 3] = ToByte(alpha);
  }
  return out;
}

}  // namespace Quillmark::Core
