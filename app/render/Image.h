#pragma once
// An RGBA8 picture in rows from the top, as read back from the renderer, and its PNG file form.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace app {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, top row first

  bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
  // (x, y) from the top left; out of range reads transparent black.
  glm::u8vec4 At(int x, int y) const;
};

// False with a log line when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);

}  // namespace app
