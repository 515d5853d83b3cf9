#pragma once
// A plain RGBA picture in memory: sprite sheets, screenshots, loaded photos.
#include <vector>

#include "engine/sprite.h"

namespace zv {

struct Image {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;  // row-major, straight alpha

  Image() = default;
  Image(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace zv
