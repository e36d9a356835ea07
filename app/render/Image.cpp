/*
 * Reads single pixels out of a picture and writes the whole of it as a PNG file, making the
 * folders it needs.
 */
#include "app/render/Image.h"

#include <filesystem>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/Log.h"

namespace app {

glm::u8vec4 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height || rgba.size() < static_cast<size_t>(width * height * 4)) return {};
  // Four bytes a pixel, row after row: in an image 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4
  // = 92.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool SavePng(const Image& image, const std::string& path) {
  if (image.empty()) {
    engine::Log().error("screenshot {}: nothing to save", path);
    return false;
  }
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // With ec this does not throw on a file system error; a folder that could not be made shows up
  // as a failed write below.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    engine::Log().error("screenshot {}: cannot write the PNG file", path);
    return false;
  }
  return true;
}

}  // namespace app
