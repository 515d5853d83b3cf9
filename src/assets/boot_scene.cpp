/*
 * Paints the boot picture in layers on one small canvas, back to front, each painter overwriting
 * what lies beneath. make_boot_scene fixes the order: sky, stars, far half of the ring, planet,
 * near half, silhouettes, ground, flame, fighter, shots, title and border. The full-picture
 * painters share panel_depth to stay within the rounded panel. Noise seeds and the star
 * generator's seed are constants, so those layers don't vary from one run to the next.
 */
#include "assets/boot_scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/colour_ramp.h"
#include "assets/pixel_canvas.h"
#include "assets/value_noise.h"
#include "engine/random.h"

namespace zv {

namespace {

constexpr int kW = 130, kH = 105;  // in picture pixels, each drawn 4x4
constexpr double kCorner = 5;

// Shared by ring() and planet(), so the bands on the globe follow the ring's tilt. The ring radii
// are measured in the ring's own plane, before squash flattens it; ring_in exceeds r, which leaves
// a gap between globe and ring.
struct Planet {
  double cx = 95, cy = 55, r = 23;
  double ring_in = 29, ring_out = 40;
  double tilt = -0.34;  // radians; the ring rises to the right
  double squash = 0.25;
};

// Distance inward from the edge of the rounded panel, in pixels (negative outside).
double panel_depth(int x, int y) {
  double px = x + 0.5, py = y + 0.5;
  // Clamping finds the nearest point of the rectangle inset by kCorner. For pixel (0, 0) that is
  // (5, 5), about 6.36 away, so the depth is 5 - 6.36 = -1.36 and the pixel lies outside. A pixel
  // inside the inset rectangle isn't moved and uses its distance to the nearest side.
  double cx = std::clamp(px, kCorner, kW - kCorner), cy = std::clamp(py, kCorner, kH - kCorner);
  double corner = kCorner - std::hypot(px - cx, py - cy);
  double edge = std::min(std::min(px, kW - px), std::min(py, kH - py));
  return (px - cx != 0 || py - cy != 0) ? corner : edge;
}

void sky(PixelCanvas& c, const GeneratorContext& ctx) {
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (panel_depth(x, y) < 0) continue;
      double t = static_cast<double>(y) / kH;
      // A nebula band from the lower left to the upper right, behind the planet.
      double d = (y - (96.0 - 80.0 * x / kW)) / 20.0;
      double band = std::exp(-d * d);
      double cloud = fractal_noise(x / 18.0, y / 14.0, 4, 11);
      // Noise of 0.3 or less adds nothing, which breaks the band into separate clouds over a sky
      // that brightens downward.
      double v = 0.05 + 0.32 * t + band * std::max(0.0, cloud - 0.3) * 1.5;
      c.put(x, y, ramp_colour(ctx, "knupPm", v, x, y));
    }
  }
}

void stars(PixelCanvas& c, const GeneratorContext& ctx) {
  // The fixed seed gives the same stars each time. All draws come from one sequence and the
  // branches use different numbers of them, so an added or removed draw moves the stars that
  // follow.
  Random rng(2718);
  for (int i = 0; i < 120; ++i) {
    int x = static_cast<int>(rng.irandom(kW - 1)), y = static_cast<int>(rng.irandom(kH - 1));
    // Depth falls by at most one per pixel, so a centre at depth 3 keeps the two-pixel arms of a
    // twinkle inside the panel.
    if (panel_depth(x, y) < 3) continue;
    double kind = rng.random(1);
    if (kind < 0.5) {
      c.put(x, y, ctx.colour('G'));
    } else if (kind < 0.78) {
      c.put(x, y, ctx.colour('s'));
    } else if (kind < 0.92) {
      c.put(x, y, ctx.colour(rng.irandom(1) ? 'S' : 'C'));
    } else {
      // A twinkle: bright centre, short arms.
      char arm = rng.irandom(1) ? 'C' : 'l';
      c.put(x, y, ctx.colour('w'));
      for (int k = 1; k <= 2; ++k) {
        char col = k == 1 ? arm : 'G';
        c.put(x - k, y, ctx.colour(col));
        c.put(x + k, y, ctx.colour(col));
        c.put(x, y - k, ctx.colour(col));
        c.put(x, y + k, ctx.colour(col));
      }
    }
  }
}

// Draws one half of the ring. The caller paints the far half before the planet and the near half
// after it, which makes the ring pass behind and then in front of the globe.
void ring(PixelCanvas& c, const GeneratorContext& ctx, const Planet& p, bool front) {
  double ct = std::cos(p.tilt), st = std::sin(p.tilt);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (panel_depth(x, y) < 2) continue;
      double dx = x + 0.5 - p.cx, dy = y + 0.5 - p.cy;
      // Turns the offset back by the tilt, so rx runs along the ring's long axis and the sign of
      // ry tells the far half from the near one.
      double rx = dx * ct + dy * st, ry = -dx * st + dy * ct;
      if ((ry > 0) != front) continue;
      // Dividing by squash undoes the flattening, so the ring can be tested as a plain circle.
      // With rx = 0 and ry = -8 the radius is 8 / 0.25 = 32, giving t = 3 / 11 = 0.27 and shade 3;
      // the far side lowers it to 2, which picks 's'.
      double rr = std::hypot(rx, ry / p.squash);
      if (rr < p.ring_in || rr > p.ring_out) continue;
      double t = (rr - p.ring_in) / (p.ring_out - p.ring_in);
      if (t > 0.5 && t < 0.6) continue;  // the gap between the two bands
      // Crisp bands, one step darker on the far side and away from the light.
      int shade = t < 0.18 ? 1 : t < 0.5 ? 3 : t < 0.82 ? 2 : 1;
      if (!front) shade -= 1;
      if (rx > p.ring_out * 0.35) shade -= 1;
      if (rx < -p.ring_out * 0.55) shade += 1;
      static const char kRing[] = "gGsSw";
      // The adjustments can bring shade down to -1, so the clamp keeps the index inside the five
      // keys.
      c.put(x, y, ctx.colour(kRing[std::clamp(shade, 0, 4)]));
    }
  }
}

void planet(PixelCanvas& c, const GeneratorContext& ctx, const Planet& p) {
  const double lx = -0.6, ly = -0.5, lz = 0.62;
  double ct = std::cos(p.tilt), st = std::sin(p.tilt);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // Treats the disc as a unit sphere seen from the front: nx and ny come from the pixel and nz
      // from the sphere equation, and together they are the surface normal.
      double nx = (x + 0.5 - p.cx) / p.r, ny = (y + 0.5 - p.cy) / p.r;
      double q = nx * nx + ny * ny;
      if (q > 1) continue;
      double nz = std::sqrt(1 - q);
      // The light vector is close to unit length, so lit peaks near 1 at the upper left. Surfaces
      // turned away stop at 0.
      double lit = std::max(0.0, nx * lx + ny * ly + nz * lz);
      double across = -nx * st + ny * ct;  // bands run parallel to the ring
      double swirl = fractal_noise(x / 9.0, y / 5.0, 2, 5);
      double wave = std::sin(across * 9.5 + swirl * 1.6);
      double band = wave > 0.35 ? 0.17 : (wave < -0.5 ? -0.17 : 0.0);
      double v = 0.02 + 0.85 * lit + band;
      // The band offset can push v past either end, up to 0.02 + 0.85 + 0.17 = 1.04, hence the
      // clamp.
      Rgba col = ramp_colour(ctx, "uvhoOyY", std::clamp(v, 0.0, 1.0), x, y);
      // Backlight from the nebula catches the dark limb.
      if (nz < 0.35 && lit < 0.15 && nx + ny > 0.2) col = ctx.colour(nz < 0.2 ? 'm' : 'v');
      c.put(x, y, col);
    }
  }
}

void horizon(PixelCanvas& c, const GeneratorContext& ctx) {
  // The ground is the top of a large circle centred below the picture. Its highest point is y =
  // 238 - 143 = 95 at x = 52, so starting the rows at 80 misses neither ground nor glow.
  const double cx = 52, cy = 238, r = 143;
  for (int y = 80; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (panel_depth(x, y) < 2) continue;
      double d = r - std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d < -2.5) continue;
      if (d < 0) {
        // Thin atmosphere glow just above the ground.
        if (dither(0.5 + d / 5.0, x, y)) c.put(x, y, ctx.colour('P'));
        continue;
      }
      Rgba col;
      if (d < 1) {
        col = ctx.colour('l');
      } else if (d < 2.2) {
        col = ctx.colour('P');
      } else {
        double grit = fractal_noise(x / 6.0, y / 2.5, 3, 23);
        col = ramp_colour(ctx, "kunp", std::clamp(0.75 - d / 22.0 + (grit - 0.5) * 0.5, 0.0, 1.0), x, y);
      }
      c.put(x, y, col);
    }
  }
  // Craters: dark bowls with a lit lower rim, flattened by the view.
  struct Crater { double x, y, rx, ry; };
  for (const Crater& k : {Crater{30, 101, 6, 1.6}, Crater{66, 98, 4, 1.1}, Crater{88, 103, 7, 1.7}, Crater{12, 104, 3, 1}}) {
    for (int y = static_cast<int>(k.y - k.ry - 1); y <= k.y + k.ry + 1; ++y) {
      for (int x = static_cast<int>(k.x - k.rx - 1); x <= k.x + k.rx + 1; ++x) {
        // The scan box may reach below the picture, as for the crater at y = 104, whose box ends
        // at row 106. The depth is negative there and those pixels are skipped.
        if (panel_depth(x, y) < 2) continue;
        double dx = (x + 0.5 - k.x) / k.rx, dy = (y + 0.5 - k.y) / k.ry;
        double q = dx * dx + dy * dy;
        if (q > 1) continue;
        double dcx = x + 0.5 - cx, dcy = y + 0.5 - cy;
        // Leaves the outermost 2.5 pixels of the ground alone, so a crater can't cut through the
        // bright horizon lines.
        if (std::hypot(dcx, dcy) > r - 2.5) continue;
        c.put(x, y, ctx.colour(q > 0.55 && dy > 0 ? 'p' : 'k'));
      }
    }
  }
}

void engine_flame(PixelCanvas& c, const GeneratorContext& ctx, int x, int y) {
  // (x, y): the nozzle's centre. The flame tapers downward: core, then hot, then cool.
  const int len = 13;
  for (int i = 0; i < len; ++i) {
    double t = static_cast<double>(i) / len;
    // Half the width shrinks from 2.5 at the nozzle, which lights five pixels, to about 0.63 in
    // the last row, which lights only the middle one.
    double half = 2.2 * (1 - t * t) + 0.3;
    for (int dx = -3; dx <= 3; ++dx) {
      double a = std::fabs(dx) / half;
      if (a > 1) continue;
      double heat = (1 - a) * (1 - t) * 1.25;
      // The coolest pixels are drawn in a half-density dither, which frays the edge.
      if (heat < 0.12 && !dither(0.5, x + dx, y + i)) continue;
      c.put(x + dx, y + i, ramp_colour(ctx, "roOyYw", std::clamp(heat, 0.0, 1.0), x + dx, y + i));
    }
  }
}

// Shades the title mask: a hot gradient, a light top edge, a dark extrusion below and
// an outline, so the letters read on any part of the sky.
void title(PixelCanvas& c, const GeneratorContext& ctx, const Sprite& mask, int ox, int oy) {
  int w = mask.width(), h = mask.height();
  auto solid = [&](int x, int y) { return mask.opaque_at(0, x, y); };
  const int depth = 3;
  // One cell per mask pixel, plus room for the extrusion and a one-cell margin all round for the
  // outline. Valid coordinates for at() are therefore -1 to w and -1 to h + depth. A cell holds 0
  // for empty, 1 for extrusion and 2 for a letter's face.
  std::vector<uint8_t> body(static_cast<size_t>(w + 2) * (h + depth + 2), 0);
  auto at = [&](int x, int y) -> uint8_t& { return body[static_cast<size_t>(y + 1) * (w + 2) + (x + 1)]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (solid(x, y))
        for (int d = 0; d <= depth; ++d) at(x, y + d) = std::max<uint8_t>(at(x, y + d), d == 0 ? 2 : 1);
  // Outline first, around letters and extrusion together.
  for (int y = -1; y <= h + depth; ++y) {
    for (int x = -1; x <= w; ++x) {
      if (at(x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx >= -1 && nx <= w && ny >= -1 && ny <= h + depth && at(nx, ny)) near = true;
        }
      if (near) c.put(ox + x, oy + y, ctx.colour('k'));
    }
  }
  for (int y = 0; y < h + depth; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!at(x, y)) continue;
      int px = ox + x, py = oy + y;
      if (at(x, y) == 1) {
        // The extrusion cell directly under a letter gets 'v'; deeper ones and the bottom row get
        // the other key.
        c.put(px, py, ctx.colour(y >= h + depth - 1 || !solid(x, y - 1) ? 'u' : 'v'));
        continue;
      }
      bool top = y == 0 || !solid(x, y - 1);
      bool left = x == 0 || !solid(x - 1, y);
      // Runs from 1 in the mask's top row to 0 in its last, so the ramp is read backwards going
      // down.
      double v = 1.0 - static_cast<double>(y) / (h - 1);
      Rgba col = ramp_colour(ctx, "roOyY", v, px, py);
      if (top) col = ctx.colour('w');
      else if (left && v > 0.3) col = ctx.colour('Y');
      c.put(px, py, col);
    }
  }
}

void border(PixelCanvas& c, const GeneratorContext& ctx) {
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      double d = panel_depth(x, y);
      if (d < 0) continue;
      if (d < 1) {
        // The outermost pixel carries the gradient and the next one a dark line. Both overwrite
        // whatever earlier layers left at the rim, so this has to run last.
        c.put(x, y, ramp_colour(ctx, "mPc", 1.0 - static_cast<double>(y) / kH, x, y));
      } else if (d < 2) {
        c.put(x, y, ctx.colour('k'));
      }
    }
  }
}

}  // namespace

Sprite make_boot_scene(GeneratorContext& ctx) {
  PixelCanvas c(kW, kH);
  Planet p;
  sky(c, ctx);
  stars(c, ctx);
  ring(c, ctx, p, false);
  planet(c, ctx, p);
  ring(c, ctx, p, true);
  if (const Sprite* squid = ctx.part("s_begin_squid")) c.stamp(*squid, 0, 75, 54);
  if (const Sprite* beast = ctx.part("s_begin_beast")) c.stamp(*beast, 0, 7, 32);
  // Painted after the silhouettes, so the ground covers any part of them that reaches it.
  horizon(c, ctx);
  const int fx = 34, fy = 44;
  // The flame goes in before the fighter, so the fighter's opaque pixels cover the flame where
  // they overlap. Both are placed from fx and fy and move together.
  engine_flame(c, ctx, fx + 7, fy + 20);
  if (const Sprite* fighter = ctx.part("s_begin_fighter")) c.stamp(*fighter, 0, fx, fy);
  // Two shots on their way up.
  for (int shot_y : {fy - 9, fy - 19}) {
    c.put(fx + 7, shot_y, ctx.colour('C'));
    c.put(fx + 7, shot_y + 1, ctx.colour('w'));
    c.put(fx + 7, shot_y + 2, ctx.colour('w'));
    c.put(fx + 7, shot_y + 3, ctx.colour('c'));
  }
  if (const Sprite* mask = ctx.part("s_begin_title")) title(c, ctx, *mask, (kW - mask->width()) / 2, 6);
  border(c, ctx);
  return c.to_sprite("s_begin", kBootSceneScale);
}

}  // namespace zv
