#pragma once
// Developer tool: renders a camera into a PNG with a true transparent background (the rocket and
// fuel-tank icon tools use it). The camera is drawn twice, on black and on white; a pixel's alpha
// is how much of the background shows through, and its colour is the black shot undone by that
// alpha. Needs the app's renderer: a headless run says so and writes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IOffscreenRenderer.h"

namespace engine {
class Camera;
}

namespace Quillmark::Core {

class CaptureScreenshot {
 public:
  CaptureScreenshot() = delete;

  // The renderer to draw with; null (the default) in headless runs. Not owned: the app clears it
  // before its renderer goes.
  static void SetRenderer(IOffscreenRenderer* renderer);
  static IOffscreenRenderer* Renderer();

  // True when the file was written. False, with a log line, when there is no renderer (headless),
  // the render failed, or the file could not be written.
  static bool CaptureTransparentScreenshot(const engine::Camera& cam, int width, int height,
                                           const std::string& screengrabfilePath);

  // The transparent image from the two shots (same size, RGBA rows): alpha = black.r - white.r + 1
  // in 0..1 terms; zero alpha gives (0, 0, 0, 0), else (black.rgb / alpha, alpha).
  static std::vector<uint8_t> ComposeTransparent(const std::vector<uint8_t>& black, const std::vector<uint8_t>& white);
};

}  // namespace Quillmark::Core
