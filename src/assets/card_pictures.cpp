#include "assets/card_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/pixel_canvas.h"
#include "assets/pixel_font.h"

namespace zv {

namespace {

constexpr int kCardW = 60, kCardH = 92, kCardBody = 76;  // cells; drawn at 4x
constexpr int kIconSide = 18;                            // cells; drawn at 3x

// A filled rectangle with its corners cut by `cut` cells, inclusive bounds.
void box(PixelCanvas& c, int x1, int y1, int x2, int y2, int cut, Rgba colour) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const int dx = std::min(x - x1, x2 - x), dy = std::min(y - y1, y2 - y);
      if (dx + dy >= cut) c.put(x, y, colour);
    }
}

// A vertical blend between two colours, dithered in four bands.
void shaded_box(PixelCanvas& c, int x1, int y1, int x2, int y2, int cut, Rgba top, Rgba bottom) {
  for (int y = y1; y <= y2; ++y) {
    const double t = static_cast<double>(y - y1) / std::max(1, y2 - y1);
    for (int x = x1; x <= x2; ++x) {
      const int dx = std::min(x - x1, x2 - x), dy = std::min(y - y1, y2 - y);
      if (dx + dy < cut) continue;
      c.put(x, y, dither(t, x, y) ? bottom : top);
    }
  }
}

// A grid part drawn `k` cells per pixel.
void stamp_big(PixelCanvas& c, const Sprite* part, int x, int y, int k) {
  if (!part || part->frame_count() == 0) return;
  const SpriteFrame& f = part->frame(0);
  for (int py = 0; py < part->height(); ++py)
    for (int px = 0; px < part->width(); ++px) {
      const Rgba p = f.pixels[static_cast<size_t>(py) * part->width() + px];
      if (p.a == 0) continue;
      for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i) c.blend(x + px * k + i, y + py * k + j, p);
    }
}

void text_on(PixelCanvas& c, const std::string& t, int cx, int y, Rgba ink, Rgba shadow) {
  const int w = text_width(t, 1);
  Image img(w, kGlyphHeight + 1);
  draw_text(img, t, 0, 0, Rgba{255, 255, 255, 255}, 1);
  const int x0 = cx - w / 2;
  for (int yy = 0; yy < img.height; ++yy)
    for (int xx = 0; xx < img.width; ++xx)
      if (img.at(xx, yy).a > 0) {
        c.put(x0 + xx, y + yy + 1, shadow);
        c.put(x0 + xx, y + yy, ink);
      }
}

// Stacks canvases of one size into one sprite of several frames.
Sprite frames_of(const std::string& name, const std::vector<PixelCanvas>& canvases, int scale) {
  Sprite s = canvases.front().to_sprite(name, scale);
  for (size_t i = 1; i < canvases.size(); ++i) s.add_frame(canvases[i].to_sprite(name, scale).frame(0).pixels);
  return s;
}

struct CardColours {
  char light, mid, dark;
};

// Per kind: the glow behind the emblem.
const CardColours kCardColours[5] = {
    {'M', 'm', 'v'},  // hit point: pink on wine
    {'Y', 'O', 'h'},  // guns: cream on rust
    {'E', 'e', 'd'},  // coins: lime on deep green
    {'C', 'c', 't'},  // power-ups: ice on teal
    {'l', 'P', 'p'},  // magnet: lavender on purple
};

Sprite card(GeneratorContext& ctx, int kind) {
  PixelCanvas c(kCardW, kCardH);
  const CardColours& cc = kCardColours[kind];
  auto k = [&](char key) { return ctx.colour(key); };
  // The body: dark outline, gold rim, a shaded face and a starburst behind the emblem.
  box(c, 0, 0, kCardW - 1, kCardBody - 1, 4, k('k'));
  box(c, 1, 1, kCardW - 2, kCardBody - 2, 4, k('O'));
  box(c, 2, 2, kCardW - 3, kCardBody - 3, 4, k('y'));
  shaded_box(c, 4, 4, kCardW - 5, kCardBody - 5, 3, k(cc.mid), k(cc.dark));
  const double cx = kCardW / 2.0 - 0.5, cy = 32;
  for (int y = 5; y < kCardBody - 5; ++y)
    for (int x = 5; x < kCardW - 5; ++x) {
      const double dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy);
      const double ray = std::fmod(std::atan2(dy, dx) * 6 / 3.14159265358979 + 12, 2);
      if (r < 22 && ray < 0.8) c.put(x, y, dither(r / 22, x, y) ? k(cc.mid) : k(cc.light));
      if (r < 18 && r > 16.5) c.put(x, y, k(cc.light));
    }
  // Corner stars and a shine along the top.
  for (int i = 6; i < kCardW - 6; ++i) c.put(i, 5, k('Y'));
  for (auto [sx, sy] : {std::pair<int, int>{8, 9}, {kCardW - 9, 9}, {8, kCardBody - 10}, {kCardW - 9, kCardBody - 10}}) {
    c.put(sx, sy, k('w'));
    c.put(sx - 1, sy, k('Y'));
    c.put(sx + 1, sy, k('Y'));
    c.put(sx, sy - 1, k('Y'));
    c.put(sx, sy + 1, k('Y'));
  }
  stamp_big(c, ctx.part("s_card_emblem" + std::to_string(kind)), kCardW / 2 - 16, 16, 2);
  // The name plate under the emblem: the kind's number of pips.
  box(c, 12, 54, kCardW - 13, 62, 2, k('k'));
  box(c, 13, 55, kCardW - 14, 61, 2, k('n'));
  for (int p = 0; p <= kind; ++p) {
    const int px = kCardW / 2 - kind * 3 + p * 6 - 1;
    box(c, px, 57, px + 2, 59, 0, k('y'));
  }
  // The tab at the bottom carries the duration label, with a clock at its left.
  box(c, 8, kCardBody - 4, kCardW - 9, kCardH - 1, 3, k('k'));
  box(c, 9, kCardBody - 3, kCardW - 10, kCardH - 2, 3, k('N'));
  shaded_box(c, 10, kCardBody - 2, kCardW - 11, kCardH - 3, 2, k('b'), k('n'));
  const int ox = 17, oy = 85;
  for (int y = -4; y <= 4; ++y)
    for (int x = -4; x <= 4; ++x) {
      const int d2 = x * x + y * y;
      if (d2 <= 20) c.put(ox + x, oy + y, d2 >= 12 ? k('w') : k('S'));
    }
  for (int i = 0; i <= 2; ++i) c.put(ox, oy - i, k('k'));
  for (int i = 0; i <= 2; ++i) c.put(ox + i, oy, k('k'));
  return c.to_sprite("s_ui_card" + std::to_string(kind), 4);
}

// A round button with a light rim; `face` and `rim` pick the palette keys.
PixelCanvas button(GeneratorContext& ctx, char face, char shade, char rim) {
  constexpr int w = 44, h = 28;
  PixelCanvas c(w, h);
  box(c, 0, 0, w - 1, h - 1, 5, ctx.colour('k'));
  box(c, 1, 1, w - 2, h - 2, 5, ctx.colour(rim));
  shaded_box(c, 2, 2, w - 3, h - 4, 4, ctx.colour(face), ctx.colour(shade));
  for (int x = 6; x < w - 6; ++x) c.put(x, 2, ctx.colour('w'));
  return c;
}

}  // namespace

Sprite make_card0(GeneratorContext& ctx) { return card(ctx, 0); }
Sprite make_card1(GeneratorContext& ctx) { return card(ctx, 1); }
Sprite make_card2(GeneratorContext& ctx) { return card(ctx, 2); }
Sprite make_card3(GeneratorContext& ctx) { return card(ctx, 3); }
Sprite make_card4(GeneratorContext& ctx) { return card(ctx, 4); }

// Eight frames: the strip shows frames 6, 0, 3, 1 and 7 for kinds 1 to 5; the others are
// a plain badge.
Sprite make_card_icon(GeneratorContext& ctx) {
  static const int kKindOfFrame[8] = {1, 3, -1, 2, -1, -1, 0, 4};
  std::vector<PixelCanvas> frames;
  for (int f = 0; f < 8; ++f) {
    PixelCanvas c(kIconSide, kIconSide);
    box(c, 0, 0, kIconSide - 1, kIconSide - 1, 3, ctx.colour('k'));
    box(c, 1, 1, kIconSide - 2, kIconSide - 2, 3, ctx.colour('y'));
    box(c, 2, 2, kIconSide - 3, kIconSide - 3, 2, ctx.colour('u'));
    const int kind = kKindOfFrame[f];
    if (kind >= 0) stamp_big(c, ctx.part("s_card_emblem" + std::to_string(kind)), 1, 1, 1);
    frames.push_back(c);
  }
  return frames_of("s_ui_card_icon", frames, 3);
}

// Green, with a tick above its caption.
Sprite make_bt_card_get(GeneratorContext& ctx) {
  PixelCanvas c = button(ctx, 'e', 'd', 'E');
  const Rgba ink = ctx.colour('w'), edge = ctx.colour('d');
  const int tick[][2] = {{17, 7}, {18, 8}, {19, 9}, {20, 10}, {21, 9}, {22, 8}, {23, 7}, {24, 6}, {25, 5}, {26, 4}};
  for (const auto& p : tick)
    for (int t = 0; t < 2; ++t) {
      c.put(p[0], p[1] + t + 1, edge);
      c.put(p[0], p[1] + t, ink);
    }
  return c.to_sprite("s_bt_card_get", 4);
}

// Frame 0 grey (no advert to show), frames 1 and 2 orange, blinking: a play sign and
// "x3" above the caption.
Sprite make_bt_card_x2(GeneratorContext& ctx) {
  std::vector<PixelCanvas> frames;
  const char faces[3][3] = {{'G', 'g', 's'}, {'o', 'h', 'O'}, {'O', 'o', 'y'}};
  for (const auto& f : faces) {
    PixelCanvas c = button(ctx, f[0], f[1], f[2]);
    const Rgba ink = ctx.colour('w'), dark = ctx.colour('k');
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x <= std::min(y, 6 - y); ++x) {
        c.put(13 + x, 4 + y + 1, dark);
        c.put(13 + x, 4 + y, ink);
      }
    text_on(c, "x3", 27, 4, ink, dark);
    frames.push_back(c);
  }
  return frames_of("s_bt_card_x2", frames, 4);
}

// The panel of the falling-blocks boss's first fight: a piece pushed sideways by the
// plane, another turned by its shots, and a full row breaking.
Sprite make_tip_tetris(GeneratorContext& ctx) {
  constexpr int w = 64, h = 56;
  PixelCanvas c(w, h);
  auto k = [&](char key) { return ctx.colour(key); };
  box(c, 0, 0, w - 1, h - 1, 4, k('k'));
  box(c, 1, 1, w - 2, h - 2, 4, k('c'));
  shaded_box(c, 2, 2, w - 3, h - 3, 3, k('N'), k('n'));
  auto cell = [&](int cx, int cy, char light, char fill) {
    box(c, cx, cy, cx + 3, cy + 3, 0, k('k'));
    box(c, cx, cy, cx + 2, cy + 2, 0, k(fill));
    c.put(cx, cy, k(light));
  };
  // Left half: a T piece and the plane pushing it to the right.
  cell(8, 10, 'w', 'm');
  cell(12, 10, 'w', 'm');
  cell(16, 10, 'w', 'm');
  cell(12, 14, 'w', 'm');
  for (int x = 21; x <= 26; ++x) c.put(x, 13, k('y'));
  c.put(25, 12, k('y'));
  c.put(25, 14, k('y'));
  c.put(24, 11, k('y'));
  c.put(24, 15, k('y'));
  // The plane, side-on under the piece's left.
  const char* plane[] = {"..w..", ".cwc.", "ccwcc", "c.w.c", "..o.."};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      if (plane[y][x] != '.') c.put(3 + x, 20 + y, k(plane[y][x]));
  // Right half: an L piece, shots rising into it and a turning arrow.
  cell(38, 8, 'w', 'o');
  cell(38, 12, 'w', 'o');
  cell(38, 16, 'w', 'o');
  cell(42, 16, 'w', 'o');
  for (int y = 22; y <= 30; y += 4) c.put(40, y, k('Y'));
  for (int y = 22; y <= 30; y += 4) c.put(40, y + 1, k('y'));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      if (plane[y][x] != '.') c.put(38 + x, 32 + y, k(plane[y][x]));
  for (int a = 200; a <= 340; a += 10) {
    const double r = a * 3.14159265358979 / 180;
    c.put(44 + static_cast<int>(std::lround(std::cos(r) * 9)), 14 + static_cast<int>(std::lround(std::sin(r) * 9)), k('E'));
  }
  c.put(52, 11, k('E'));
  c.put(53, 12, k('E'));
  c.put(51, 12, k('E'));
  // The bottom: a full row flashing white, and the stack under it.
  for (int x = 4; x < w - 4; x += 4) cell(x, h - 10, 'w', 'b');
  for (int x = 4; x < w - 4; x += 4) box(c, x, h - 15, x + 2, h - 13, 0, k('w'));
  return c.to_sprite("s_ui_tip_tetris", 1);
}

}  // namespace zv
