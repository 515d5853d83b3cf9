/*
 * Draws all the sprites of a bank into one labelled image. layout_sprite_sheet() first measures
 * each sprite's cell and then places the cells in rows, giving rectangles in sheet pixels.
 * make_sprite_sheet() allocates an image of the resulting size, paints the checker and fills those
 * rectangles, so the drawing step makes no placement decisions of its own.
 */
#include "assets/sprite_sheet.h"

#include <algorithm>

#include "assets/pixel_font.h"

namespace zv {

namespace {
// Labels start at this distance from the left edge, and the wrap test keeps the same distance free
// on the right.
constexpr int kMargin = 12;       // around the sheet and between cells
// Each frame's outline takes one pixel of the gap on either side, which leaves four between
// neighbours.
constexpr int kFrameGap = 6;      // between frames of one sprite
constexpr int kLabelScale = 2;
constexpr int kLabelGap = 4;      // between label and frames
constexpr int kMinSheetWidth = 1600;
constexpr int kChecker = 8;
const Rgba kCheckerA{28, 30, 40, 255};
const Rgba kCheckerB{40, 42, 56, 255};
const Rgba kFrameEdge{70, 74, 96, 255};
const Rgba kLabelColour{230, 232, 240, 255};

// Source-over blending onto an opaque background, hence the fixed alpha of 255 in the result.
// Adding 127 rounds to the nearest value: 200 over 40 at alpha 128 gives (25600 + 5080 + 127) /
// 255 = 120.
Rgba over(Rgba src, Rgba dst) {
  if (src.a == 255) return src;
  if (src.a == 0) return dst;
  auto mix = [&](uint8_t s, uint8_t d) { return static_cast<uint8_t>((s * src.a + d * (255 - src.a) + 127) / 255); };
  return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), 255};
}

// Draws the border one pixel outside r, so it covers nothing of the frame. The first loop includes
// the corners; each pixel is clipped to the image.
void outline(Image& img, const SheetRect& r, Rgba c) {
  for (int x = r.x - 1; x <= r.x + r.w; ++x) {
    if (x < 0 || x >= img.width) continue;
    if (r.y - 1 >= 0) img.at(x, r.y - 1) = c;
    if (r.y + r.h < img.height) img.at(x, r.y + r.h) = c;
  }
  for (int y = r.y; y < r.y + r.h; ++y) {
    if (y < 0 || y >= img.height) continue;
    if (r.x - 1 >= 0) img.at(r.x - 1, y) = c;
    if (r.x + r.w < img.width) img.at(r.x + r.w, y) = c;
  }
}
}  // namespace

int sheet_zoom(int width, int height) {
  // At least 1, so an empty sprite does not cause a division by zero.
  int side = std::max(1, std::max(width, height));
  // Whole-number zoom towards 256 pixels on the longer side: 64 gives 4, 100 gives 2, and 300
  // gives 0, which is raised to 1.
  return std::clamp(256 / side, 1, 4);
}

// Works in two passes, because the sheet width depends on the widest cell and rows cannot be
// broken before it is known.
SheetLayout layout_sprite_sheet(const SpriteBank& bank) {
  SheetLayout layout;
  struct Cell {
    SheetEntry entry;
    int w, h;
  };
  std::vector<Cell> cells;
  int widest = 0;
  for (const Sprite& s : bank.all()) {
    Cell c;
    c.entry.sprite_id = s.id;
    c.entry.zoom = sheet_zoom(s.width(), s.height());
    c.entry.label = s.name() + " " + std::to_string(s.width()) + "x" + std::to_string(s.height());
    if (s.frame_count() > 1) c.entry.label += " [" + std::to_string(s.frame_count()) + "]";
    int fw = s.width() * c.entry.zoom, fh = s.height() * c.entry.zoom;
    // A sprite without frames still reserves the width of one, though no frame rectangle is added
    // for it below.
    int frames = std::max(1, s.frame_count());
    int frames_w = frames * fw + (frames - 1) * kFrameGap;
    int label_w = text_width(c.entry.label, kLabelScale);
    c.w = std::max(frames_w, label_w);
    c.h = kGlyphHeight * kLabelScale + kLabelGap + fh;
    widest = std::max(widest, c.w);
    cells.push_back(std::move(c));
  }
  // Wide enough for the widest cell to stand alone in a row: 900 leaves the sheet at 1600, while
  // 2000 makes it 2024.
  layout.width = std::max(kMinSheetWidth, widest + 2 * kMargin);
  int x = kMargin, y = kMargin, row_h = 0;
  for (Cell& c : cells) {
    // The first test keeps the first cell of a row from wrapping, which would only add an empty
    // row.
    if (x > kMargin && x + c.w + kMargin > layout.width) {
      x = kMargin;
      y += row_h + kMargin;
      row_h = 0;
    }
    const Sprite& s = *bank.get(c.entry.sprite_id);
    c.entry.label_box = {x, y, text_width(c.entry.label, kLabelScale), kGlyphHeight * kLabelScale};
    int fy = y + kGlyphHeight * kLabelScale + kLabelGap;
    int fw = s.width() * c.entry.zoom, fh = s.height() * c.entry.zoom;
    // With frames 64 wide, the left edges fall at x, x + 70 and x + 140.
    for (int f = 0; f < s.frame_count(); ++f) c.entry.frames.push_back({x + f * (fw + kFrameGap), fy, fw, fh});
    x += c.w + kMargin;
    row_h = std::max(row_h, c.h);
    layout.entries.push_back(std::move(c.entry));
  }
  // An empty bank gives a sheet of 1600 by 24: the two margins and no rows.
  layout.height = y + row_h + kMargin;
  return layout;
}

Image make_sprite_sheet(const SpriteBank& bank) {
  SheetLayout layout = layout_sprite_sheet(bank);
  Image img(layout.width, layout.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.at(x, y) = ((x / kChecker + y / kChecker) & 1) ? kCheckerB : kCheckerA;

  for (const SheetEntry& e : layout.entries) {
    const Sprite& s = *bank.get(e.sprite_id);
    draw_text(img, e.label, e.label_box.x, e.label_box.y, kLabelColour, kLabelScale);
    for (size_t f = 0; f < e.frames.size(); ++f) {
      const SheetRect& r = e.frames[f];
      outline(img, r, kFrameEdge);
      const std::vector<Rgba>& px = s.frame(static_cast<int>(f)).pixels;
      for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
          // Integer division repeats source pixels: at zoom 4, sheet columns 0 to 3 all read
          // source column 0.
          Rgba src = px[static_cast<size_t>(y / e.zoom) * s.width() + x / e.zoom];
          Rgba& dst = img.at(r.x + x, r.y + y);
          dst = over(src, dst);
        }
      }
    }
  }
  return img;
}

}  // namespace zv
