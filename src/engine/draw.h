#pragma once
// What the game draws with. The platform implements it; tests use RecordingDraw.
// All coordinates are room units; the implementation maps the view onto its port.
#include <string>

#include "engine/color.h"

namespace zv {

class Sprite;

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

struct SpriteDraw {
  int frame = 0;
  double xscale = 1, yscale = 1, angle = 0;
  Color tint = kWhite;
  double alpha = 1;
  bool additive = false;
  bool silhouette = false;  // every opaque pixel drawn in the tint colour (white flashes)
};

struct TextStyle {
  int font = 0;
  HAlign halign = HAlign::center;
  VAlign valign = VAlign::middle;
  double xscale = 1, yscale = 1, angle = 0;
  Color color = kWhite;
  double alpha = 1;
};

// The visible part of the room: left/top and size in room units.
struct ViewRect {
  double x = 0, y = 0, w = 852, h = 1136;
};

class Draw {
 public:
  virtual ~Draw() = default;

  virtual void begin_frame(const ViewRect& view, Color clear) = 0;
  virtual void end_frame() {}

  virtual void sprite(const Sprite& s, double x, double y, const SpriteDraw& how) = 0;
  // Part of one frame: source rectangle (sx, sy, sw, sh) in sprite pixels, drawn with its
  // top-left at (x, y) and stretched by the scales.
  virtual void sprite_part(const Sprite& s, int frame, int sx, int sy, int sw, int sh, double x, double y,
                           const SpriteDraw& how) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline,
                    bool additive = false) = 0;
  virtual void circle(double x, double y, double r, Color c, double alpha, bool outline) = 0;
  virtual void line(double x1, double y1, double x2, double y2, double width, Color c, double alpha) = 0;
  virtual void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c,
                        double alpha, bool additive = false) = 0;
  virtual void text(double x, double y, const std::string& utf8, const TextStyle& style) = 0;
  // Unscaled size of a text in room units.
  virtual double text_width(const std::string& utf8, int font) = 0;
  virtual double text_height(const std::string& utf8, int font) = 0;
};

}  // namespace zv
