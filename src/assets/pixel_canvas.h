#pragma once
// A small RGBA drawing surface for pictures made by code: pixels, stamping other
// sprites, and ordered dithering between palette colours.
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace zv {

class PixelCanvas {
 public:
  PixelCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Rgba get(int x, int y) const;
  // Both ignore points outside the canvas.
  void put(int x, int y, Rgba c);    // replaces the pixel
  void blend(int x, int y, Rgba c);  // straight-alpha "over"

  // Draws the frame with its top-left corner at (x, y), mirrored when asked.
  void stamp(const Sprite& sprite, int frame, int x, int y, bool mirror_x = false);

  // A sprite of the canvas enlarged by `scale`, origin at its centre.
  Sprite to_sprite(const std::string& name, int scale) const;
  const std::vector<Rgba>& pixels() const { return pixels_; }

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;
};

// Ordered (4x4 Bayer) dithering: true where a pixel at (x, y) should take the second
// of two colours when blending them by t in [0, 1].
bool dither(double t, int x, int y);

}  // namespace zv
