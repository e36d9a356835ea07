#pragma once
// What the developer capture tools need from the renderer: draw one camera into an offscreen
// image of a given size on a solid background and read it back, and write an image as PNG. The
// app's GL renderer implements it and registers itself with CaptureScreenshot; a headless run
// has none. Rows are top to bottom, 4 bytes (R, G, B, A) per pixel.
#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class Camera;
}

namespace Quillmark::Core {

class IOffscreenRenderer {
 public:
  virtual ~IOffscreenRenderer() = default;
  // Leaves the camera and the window's own target as they were. False when it cannot render.
  virtual bool RenderCamera(const engine::Camera& camera, int width, int height, glm::vec4 background,
                            std::vector<uint8_t>& rgba) = 0;
  // Replaces any file at `file`. False (with the reason logged) on a file-system error.
  virtual bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) = 0;
};

}  // namespace Quillmark::Core
