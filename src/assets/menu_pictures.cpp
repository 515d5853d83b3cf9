/*
 * Draws the level cards, the two panels and their buttons on small canvases in palette colours.
 * The makers share one order: board() first, because it paints the whole rounded area, then the
 * decorations over it, and to_sprite() last to name the result. The looks and themes are constant
 * tables, so a maker depends on nothing but the context and, for the cards, the level index.
 */
#include "assets/menu_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "assets/colour_ramp.h"
#include "assets/pixel_canvas.h"
#include "assets/pixel_font.h"

namespace zv {

namespace {

// A rounded board: a dark outline, a rim lit on its upper half, and a fill shaded by
// `ramp` from top (light) to bottom (dark).
struct BoardLook {
  char outline, rim_light, rim_dark;
  const char* ramp;  // palette keys, dark to light
};

// Flat bands of the ramp's colours: at 5x a dithered fill reads as noise.
Rgba band_colour(const GeneratorContext& ctx, const char* ramp, double v) {
  const int n = static_cast<int>(std::strlen(ramp));
  // Truncation picks the band: with four keys, 0.6 gives 2.4 and so key 2. The clamp keeps v = 1
  // on the last key; the ramp must hold at least one key or the clamp's bounds cross.
  const int i = std::clamp(static_cast<int>(v * n), 0, n - 1);
  return ctx.colour(ramp[i]);
}

// Measures how far a point reaches into a corner zone, zero on an axis where it is clear of it.
// With r = 5, (1, 1) gives 16 + 16 > 25 and is cut, while (2, 1) gives 9 + 16 and stays. A point
// one step beyond a side measures r + 1, so it counts as outside as well, which board() uses to
// find its edges.
bool outside_corner(int x, int y, int w, int h, int r) {
  const int cx = x < r ? r - x : (x > w - 1 - r ? x - (w - 1 - r) : 0);
  const int cy = y < r ? r - y : (y > h - 1 - r ? y - (h - 1 - r) : 0);
  return cx * cx + cy * cy > r * r;
}

void board(PixelCanvas& cv, const GeneratorContext& ctx, int x0, int y0, int w, int h, const BoardLook& look) {
  // An eighth of the shorter side, so a 40 x 40 card gets 5; small buttons are held at 2 to stay
  // visibly rounded.
  const int r = std::max(2, std::min(w, h) / 8);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (outside_corner(x, y, w, h, r)) continue;
      // A pixel is outline when a direct neighbour lies outside the shape; the rim test below
      // looks two pixels away in the same manner, so both follow the curve of the corners.
      const bool edge = outside_corner(x - 1, y, w, h, r) || outside_corner(x + 1, y, w, h, r) ||
                        outside_corner(x, y - 1, w, h, r) || outside_corner(x, y + 1, w, h, r) || x == 0 ||
                        y == 0 || x == w - 1 || y == h - 1;
      Rgba c;
      if (edge) {
        c = ctx.colour(look.outline);
      } else if (x == 1 || y == 1 || x == w - 2 || y == h - 2 || outside_corner(x - 2, y, w, h, r) ||
                 outside_corner(x + 2, y, w, h, r) || outside_corner(x, y - 2, w, h, r) ||
                 outside_corner(x, y + 2, w, h, r)) {
        c = ctx.colour(y < h / 2 ? look.rim_light : look.rim_dark);
      } else {
        // On a card 40 high with four keys, rows down to 10 take the lightest key and rows 11 to
        // 20 the next.
        c = band_colour(ctx, look.ramp, 1 - static_cast<double>(y) / h);
      }
      cv.put(x0 + x, y0 + y, c);
    }
}

void fill_rect(PixelCanvas& cv, int x0, int y0, int w, int h, Rgba c) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) cv.put(x, y, c);
}

// Tests pixel centres, so a centre ending in .5 is symmetrical about one pixel and a whole one
// about the seam between two.
void disc(PixelCanvas& cv, double cx, double cy, double r, Rgba c) {
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) cv.put(x, y, c);
}

// Pixel-font text with a one-pixel outline, its top-left at (x, y).
void outlined_text(PixelCanvas& cv, const std::string& text, int x, int y, int cell, Rgba ink, Rgba outline) {
  // The glyph image has a one-pixel margin that is subtracted again when drawing, so the ink
  // starts at (x, y) and the outline may reach one pixel further out. Callers must leave room for
  // it.
  Image glyphs(text_width(text, cell) + 2, kGlyphHeight * cell + 2);
  draw_text(glyphs, text, 1, 1, Rgba{255, 255, 255, 255}, cell);
  auto lit = [&](int gx, int gy) {
    return gx >= 0 && gy >= 0 && gx < glyphs.width && gy < glyphs.height && glyphs.at(gx, gy).a > 0;
  };
  for (int gy = -1; gy <= glyphs.height; ++gy)
    for (int gx = -1; gx <= glyphs.width; ++gx) {
      if (lit(gx, gy)) {
        cv.put(x + gx - 1, y + gy - 1, ink);
        continue;
      }
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = lit(gx + dx, gy + dy);
      if (near) cv.put(x + gx - 1, y + gy - 1, outline);
    }
}

// A small coin: gold with a dark rim and a glint.
void coin_icon(PixelCanvas& cv, const GeneratorContext& ctx, double cx, double cy, double r) {
  // Each smaller disc covers the middle of the last, leaving one-pixel rings, so the order
  // matters; the glint and the centre stroke go on top.
  disc(cv, cx, cy, r + 1, ctx.colour('h'));
  disc(cv, cx, cy, r, ctx.colour('O'));
  disc(cv, cx, cy, r - 1, ctx.colour('y'));
  cv.put(static_cast<int>(cx - r / 2), static_cast<int>(cy - r / 2), ctx.colour('w'));
  fill_rect(cv, static_cast<int>(cx), static_cast<int>(cy - r / 2), 1, static_cast<int>(r), ctx.colour('O'));
}

// ---- the starting-level cards ----

struct LevelTheme {
  const char* sky;     // ramp, dark to light
  const char* planet;  // ramp, dark to light
  bool ring;
};

// Deeper space and hotter worlds the later the level starts.
const LevelTheme kThemes[8] = {
    {"knNb", "deEE", false}, {"knbB", "tcCw", false}, {"kupP", "vmMw", true},  {"knNb", "hoOy", false},
    {"kuvm", "rRoO", true},  {"kupP", "gGsS", false}, {"kuvr", "hrRo", true},  {"kvrR", "rRyY", true},
};

// L must be 0 to 7, as it indexes kThemes directly.
Sprite level_card(GeneratorContext& ctx, int L) {
  constexpr int kW = 40, kH = 40;
  const LevelTheme& t = kThemes[L];
  PixelCanvas cv(kW, kH);
  const BoardLook frame{'k', L >= 4 ? 'O' : 'C', L >= 4 ? 'h' : 't', t.sky};
  board(cv, ctx, 0, 0, kW, kH, frame);
  // Stars, placed by a fixed hash so each card keeps its sky.
  for (int i = 0; i < 14; ++i) {
    // The remainders keep stars in columns 4 to 35 and rows 4 to 33, clear of the frame. Star 1 of
    // card 0 lands at 4 + 37 % 32 = 9 and 4 + 23 % 30 = 27.
    const int sx = 4 + (i * 37 + L * 11) % (kW - 8), sy = 4 + (i * 23 + L * 7) % (kH - 10);
    cv.put(sx, sy, ctx.colour(i % 3 == 0 ? 'w' : 'l'));
  }
  // The planet, lit from the upper left, in the lower right.
  const double pcx = 26, pcy = 26, pr = 9 + (L % 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double dx = x + 0.5 - pcx, dy = y + 0.5 - pcy;
      // With pr at most 11 the planet already ends at column 36; the frame tests matter only if it
      // grows or moves.
      if (std::hypot(dx, dy) > pr || x < 3 || y < 3 || x > kW - 4 || y > kH - 4) continue;
      // The centre gets 0.75. With pr = 9 the lower-right rim falls to about 0.16, while the
      // upper-left rim passes 1 and is clamped.
      const double light = std::clamp(0.75 - (dx + dy) / (2.4 * pr), 0.0, 1.0);
      cv.put(x, y, ramp_colour(ctx, t.planet, light, x, y));
    }
  if (t.ring)
    for (int x = 8; x < kW - 3; ++x) {
      // Runs from -1 to 1 over 1.6 planet radii each way, and tilts the ring by 3 pixels at either
      // end. Only the left half is hidden, so the right half passes in front of the planet.
      const double dx = (x - pcx) / (pr * 1.6);
      if (std::fabs(dx) > 1) continue;
      const int y = static_cast<int>(std::lround(pcy + dx * 3));
      if (std::hypot(x - pcx, y - pcy) < pr - 1 && dx < 0) continue;  // hidden behind the planet
      cv.put(x, y, ctx.colour('Y'));
    }
  // The level's number, large, in the upper left.
  outlined_text(cv, std::to_string(L + 1), 5, 5, 2, ctx.colour('w'), ctx.colour('k'));
  // The name counts from 0 but the printed number from 1: s_bt_lv_choose0 shows "1".
  return cv.to_sprite("s_bt_lv_choose" + std::to_string(L), 2);
}

// ---- panels and their buttons ----

const BoardLook kBossPanel{'k', 'M', 'v', "kuvp"};
const BoardLook kLevelPanel{'k', 'C', 't', "knNb"};
// Repeating a key widens its band: "deeE" gives its middle colour half the height, and "GGss"
// makes two even bands.
const BoardLook kCoinButton{'k', 'E', 'd', "deeE"};
const BoardLook kAdvertReady{'k', 'Y', 'h', "hoOy"};
const BoardLook kAdvertWaiting{'k', 's', 'g', "GGss"};
const BoardLook kClose{'k', 'R', 'v', "vrrR"};

// A skull token for each of the eight bosses.
void skull(PixelCanvas& cv, const GeneratorContext& ctx, int x, int y) {
  static const char* kRows[] = {".SSS.", "SwSwS", "SSSSS", ".S.S."};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) {
      const char k = kRows[r][c];
      if (k == '.') continue;
      // In the pattern 'w' only marks an eye socket, which is painted with key 'v'; dots leave the
      // board showing.
      cv.put(x + c, y + r, ctx.colour(k == 'w' ? 'v' : 'S'));
    }
}

// A triangle pointing right that narrows by a row at top and bottom per column. For h = 5 the
// columns hold 5, 3 and 1 pixels; an odd h gives the single-pixel tip.
void play_sign(PixelCanvas& cv, Rgba c, int x, int y, int h) {
  for (int col = 0; col < h; ++col)
    for (int row = col / 2; row < h - col / 2; ++row) cv.put(x + col / 2, y + row, c);
}

}  // namespace

Sprite make_level_card0(GeneratorContext& ctx) { return level_card(ctx, 0); }
Sprite make_level_card1(GeneratorContext& ctx) { return level_card(ctx, 1); }
Sprite make_level_card2(GeneratorContext& ctx) { return level_card(ctx, 2); }
Sprite make_level_card3(GeneratorContext& ctx) { return level_card(ctx, 3); }
Sprite make_level_card4(GeneratorContext& ctx) { return level_card(ctx, 4); }
Sprite make_level_card5(GeneratorContext& ctx) { return level_card(ctx, 5); }
Sprite make_level_card6(GeneratorContext& ctx) { return level_card(ctx, 6); }
Sprite make_level_card7(GeneratorContext& ctx) { return level_card(ctx, 7); }

// Drawn at 5x around (426, 468): the title band at the top, the coin button's place in
// the middle and a row of the eight bosses' skulls at the bottom.
Sprite make_boss_offer_panel(GeneratorContext& ctx) {
  constexpr int kW = 56, kH = 60;
  PixelCanvas cv(kW, kH);
  board(cv, ctx, 0, 0, kW, kH, kBossPanel);
  for (int x = 3; x < kW - 3; ++x) cv.put(x, 12, ctx.colour('m'));
  // Skulls are 5 wide at a pitch of 6, so eight of them fill columns 5 to 51 of 56.
  for (int i = 0; i < 8; ++i) skull(cv, ctx, 5 + i * 6, 48);
  return cv.to_sprite("s_ui_bsmd_kuang", 1);
}

Sprite make_boss_offer_button(GeneratorContext& ctx) {
  constexpr int kW = 36, kH = 12;
  PixelCanvas cv(kW, kH);
  board(cv, ctx, 0, 0, kW, kH, kCoinButton);
  coin_icon(cv, ctx, 7, 6, 3);
  return cv.to_sprite("s_bt_bsmd_buy", 1);
}

Sprite make_level_start_panel(GeneratorContext& ctx) {
  constexpr int kW = 60, kH = 50;
  PixelCanvas cv(kW, kH);
  board(cv, ctx, 0, 0, kW, kH, kLevelPanel);
  for (int x = 3; x < kW - 3; ++x) cv.put(x, 11, ctx.colour('c'));
  return cv.to_sprite("s_ui_kuang_lv_choose", 1);
}

Sprite make_level_coin_button(GeneratorContext& ctx) {
  constexpr int kW = 26, kH = 11;
  PixelCanvas cv(kW, kH);
  board(cv, ctx, 0, 0, kW, kH, kCoinButton);
  // The centre 5.5 is the middle of row 5, the middle row of a board 11 high.
  coin_icon(cv, ctx, 5.5, 5.5, 2.6);
  return cv.to_sprite("s_bt_lv_skip_coin", 1);
}

Sprite make_level_advert_button(GeneratorContext& ctx) {
  constexpr int kW = 16, kH = 11;
  PixelCanvas waiting(kW, kH), ready(kW, kH);
  board(waiting, ctx, 0, 0, kW, kH, kAdvertWaiting);
  play_sign(waiting, ctx.colour('g'), 6, 3, 5);
  board(ready, ctx, 0, 0, kW, kH, kAdvertReady);
  play_sign(ready, ctx.colour('w'), 6, 3, 5);
  Sprite s = waiting.to_sprite("s_bt_lv_skip_ads", 1);
  // Frame 0 is the waiting look and frame 1 the ready one. The second frame is added as plain
  // canvas pixels, so both canvases must keep one size and the first its scale of 1.
  s.add_frame(ready.pixels());
  return s;
}

Sprite make_panel_close(GeneratorContext& ctx) {
  constexpr int kN = 9;
  PixelCanvas cv(kN, kN);
  board(cv, ctx, 0, 0, kN, kN, kClose);
  // The diagonals cross at (4, 4) and stop at 2 and 6, inside the outline and rim.
  for (int i = 2; i < kN - 2; ++i) {
    cv.put(i, i, ctx.colour('w'));
    cv.put(kN - 1 - i, i, ctx.colour('w'));
  }
  return cv.to_sprite("s_bt_panel_close", 1);
}

}  // namespace zv
