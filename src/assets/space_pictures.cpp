#include "assets/space_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "assets/pixel_canvas.h"
#include "assets/value_noise.h"

namespace zv {

namespace {

// ---- backdrops ----

Rgba mix(Rgba a, Rgba b, double t) {
  auto m = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::clamp(std::lround(x + (y - x) * t), 0L, 255L));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

Rgba scaled(Rgba c, double f) {
  auto m = [f](uint8_t x) { return static_cast<uint8_t>(std::clamp(std::lround(x * f), 0L, 255L)); };
  return {m(c.r), m(c.g), m(c.b), 255};
}

double smoothstep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A colour stop across the strip: `key` mixed into the void by `amount`.
struct Stop {
  double at;
  char key;
  double amount;
};

Sprite backdrop(GeneratorContext& ctx, const char* name, std::initializer_list<Stop> stops, uint32_t seed) {
  PixelCanvas c(kBackdropWidth, 1);
  const Rgba void_colour = ctx.colour('k');
  for (int x = 0; x < kBackdropWidth; ++x) {
    double t = (x + 0.5) / kBackdropWidth;
    const Stop* lo = stops.begin();
    const Stop* hi = stops.end() - 1;
    for (const Stop* s = stops.begin(); s + 1 < stops.end(); ++s)
      if (t >= s->at && t <= (s + 1)->at) {
        lo = s;
        hi = s + 1;
        break;
      }
    double u = hi->at > lo->at ? smoothstep((t - lo->at) / (hi->at - lo->at)) : 0;
    Rgba a = mix(void_colour, ctx.colour(lo->key), lo->amount);
    Rgba b = mix(void_colour, ctx.colour(hi->key), hi->amount);
    // Faint light and dark curtains, so the gradient reads as gas rather than a ramp.
    double curtain = 0.86 + 0.28 * fractal_noise(x / 45.0, 0.5, 3, seed);
    c.put(x, 0, scaled(mix(a, b, u), curtain));
  }
  Sprite s = c.to_sprite(name, 1);
  s.set_origin(kBackdropWidth / 2.0, 0);
  return s;
}

// ---- planets ----

// Light from the upper left, a little in front.
constexpr double kLx = -0.6, kLy = -0.48, kLz = 0.64;  // a unit vector

struct Point {
  double nx, ny, nz;  // unit normal, y down, z toward the viewer
  double lit;         // 0 on the night side, 1 facing the light
  int x, y;           // canvas pixel
};

// What a surface shows at a point: a brightness on a ramp, or a palette colour as it is
// (lava, lights) when `key` is set.
struct Texel {
  double v;
  const char* ramp = nullptr;  // null: the body's own ramp
  char key = 0;
};

double shade(double lit) { return 0.04 + 0.96 * std::pow(lit, 0.85); }

// Like ramp_colour, but each step is solid with only a narrow checkered seam between
// neighbours: the planets are drawn large, where a full dither reads as noise.
Rgba banded(const GeneratorContext& ctx, const char* ramp, double v, int x, int y) {
  int n = static_cast<int>(std::strlen(ramp));
  if (n == 1) return ctx.colour(ramp[0]);
  double pos = std::clamp(v, 0.0, 1.0) * (n - 1);
  int i = std::min(n - 2, static_cast<int>(pos));
  double f = pos - i;
  bool upper = f > 0.62 || (f > 0.38 && ((x + y) & 1));
  return ctx.colour(ramp[upper ? i + 1 : i]);
}

template <class Surface>
void sphere(PixelCanvas& c, const GeneratorContext& ctx, double cx, double cy, double r, const char* ramp,
            Surface surface) {
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      double nx = (x + 0.5 - cx) / r, ny = (y + 0.5 - cy) / r;
      double q = nx * nx + ny * ny;
      if (q > 1) continue;
      double nz = std::sqrt(1 - q);
      double lit = std::max(0.0, nx * kLx + ny * kLy + nz * kLz);
      Texel t = surface(Point{nx, ny, nz, lit, x, y});
      if (t.key) {
        c.put(x, y, ctx.colour(t.key));
      } else {
        c.put(x, y, banded(ctx, t.ramp ? t.ramp : ramp, t.v, x, y));
      }
    }
  }
}

// A thin glow of air just outside the limb, strongest toward the light: a solid inner
// rim fading to a checkered outer one.
void atmosphere(PixelCanvas& c, const GeneratorContext& ctx, double cx, double cy, double r, double width,
                char inner, char outer) {
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double d = std::hypot(dx, dy) - r;
      if (d <= 0 || d > width) continue;
      double facing = (dx * kLx + dy * kLy) / (r + d);  // -1..1, 1 toward the light
      double strength = (1 - d / width) * std::clamp(0.45 + facing, 0.0, 1.0);
      if (strength > 0.5) {
        c.put(x, y, ctx.colour(inner));
      } else if (strength > 0.18 && ((x + y) & 1)) {
        c.put(x, y, ctx.colour(outer));
      }
    }
  }
}

// Cell noise: the distances from (x, y) to the nearest and the second-nearest of one
// jittered point per unit cell. Their difference is small along the cells' borders.
void cell_distances(double x, double y, uint32_t seed, double& f1, double& f2) {
  auto hash = [seed](int32_t i, int32_t j, uint32_t k) {
    uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u ^ (seed + k) * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
  };
  int32_t ix = static_cast<int32_t>(std::floor(x)), iy = static_cast<int32_t>(std::floor(y));
  f1 = f2 = 9;
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      double px = ix + i + hash(ix + i, iy + j, 0), py = iy + j + hash(ix + i, iy + j, 1);
      double d = std::hypot(px - x, py - y);
      if (d < f1) {
        f2 = f1;
        f1 = d;
      } else if (d < f2) {
        f2 = d;
      }
    }
}

// Latitude-like coordinate across bands tilted by `tilt` radians, in -1..1.
double across(const Point& p, double tilt) { return -p.nx * std::sin(tilt) + p.ny * std::cos(tilt); }

// A ring around a planet, tilted in the picture by `tilt` and seen from `squash` above
// its plane (0 edge-on, 1 face-on).
struct Ring {
  double cx, cy;
  double inner, outer;  // radii in pixels
  double tilt, squash;
  double gap_from, gap_to;  // the dark gap, as fractions of the ring's width
  double e1[3], e2[3], n[3];

  Ring(double cx_, double cy_, double inner_, double outer_, double tilt_, double squash_, double gap_from_,
       double gap_to_)
      : cx(cx_), cy(cy_), inner(inner_), outer(outer_), tilt(tilt_), squash(squash_), gap_from(gap_from_),
        gap_to(gap_to_) {
    double ct = std::cos(tilt), st = std::sin(tilt), ca = std::sqrt(1 - squash * squash);
    e1[0] = ct, e1[1] = st, e1[2] = 0;
    e2[0] = -st * squash, e2[1] = ct * squash, e2[2] = ca;
    n[0] = e1[1] * e2[2] - e1[2] * e2[1];
    n[1] = e1[2] * e2[0] - e1[0] * e2[2];
    n[2] = e1[0] * e2[1] - e1[1] * e2[0];
  }
  // Fraction across the ring's width at ring-plane radius rr, or −1 off the ring or in the gap.
  double band(double rr) const {
    if (rr < inner || rr > outer) return -1;
    double t = (rr - inner) / (outer - inner);
    return t > gap_from && t < gap_to ? -1 : t;
  }
  // Whether the ring shades a point (relative to the planet's centre) from the light.
  bool shades(double px, double py, double pz) const {
    double ln = kLx * n[0] + kLy * n[1] + kLz * n[2];
    if (std::fabs(ln) < 1e-6) return false;
    double s = -(px * n[0] + py * n[1] + pz * n[2]) / ln;
    if (s <= 0) return false;
    double qx = px + s * kLx, qy = py + s * kLy, qz = pz + s * kLz;
    double a = qx * e1[0] + qy * e1[1] + qz * e1[2], b = qx * e2[0] + qy * e2[1] + qz * e2[2];
    return band(std::hypot(a, b)) >= 0;
  }
};

// Draws the half of the ring behind the planet (front = false) or in front of it.
// `keys` are the band colours from the inner edge out, one step darker on the far side.
void ring(PixelCanvas& c, const GeneratorContext& ctx, const Ring& g, double planet_r, const char* keys,
          bool front) {
  int n = static_cast<int>(std::strlen(keys));
  double ct = std::cos(g.tilt), st = std::sin(g.tilt), ca = std::sqrt(1 - g.squash * g.squash);
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      double dx = x + 0.5 - g.cx, dy = y + 0.5 - g.cy;
      double a = dx * ct + dy * st, b = (-dx * st + dy * ct) / g.squash;
      if ((b > 0) != front) continue;
      double t = g.band(std::hypot(a, b));
      if (t < 0) continue;
      double pz = b * ca;
      int shade_i = std::min(n - 1, static_cast<int>(t * n));
      shade_i = std::min(n - 1, shade_i + (a < -g.outer * 0.4 ? 1 : 0));
      if (!front) shade_i -= 1;
      // The planet's shadow falls across the ring away from the light.
      double pl = dx * kLx + dy * kLy + pz * kLz;
      double p2 = dx * dx + dy * dy + pz * pz;
      if (pl < 0 && pl * pl - (p2 - planet_r * planet_r) > 0) shade_i = -1;
      c.put(x, y, shade_i < 0 ? ctx.colour('k') : ctx.colour(keys[shade_i]));
    }
  }
}

// A bowl: a shadowed wall toward the light, a lit wall away from it, a darker floor.
double crater_offset(const Point& p, double cx, double cy, double rad) {
  double dx = (p.nx - cx) / rad, dy = (p.ny - cy) / rad;
  double q = dx * dx + dy * dy;
  if (q > 1.45) return 0;
  double toward = (dx * kLx + dy * kLy) / std::hypot(kLx, kLy);
  if (q > 1) return toward < -0.2 ? 0.12 : 0;  // the rim catches light on its far side
  if (q > 0.45) return toward > 0 ? -0.3 : 0.14;
  return -0.12;
}

Sprite gas_giant(GeneratorContext& ctx) {
  const int size = 66;
  const double r = 31, cx = size / 2.0, cy = size / 2.0;
  PixelCanvas c(size, size);
  sphere(c, ctx, cx, cy, r, "kuvhoOy", [](const Point& p) {
    double lat = across(p, -0.22);
    double swirl = fractal_noise(p.x / 10.0, p.y / 4.0, 3, 41);
    double wave = std::sin(lat * 13 + swirl * 2.4);
    double band = wave > 0.45 ? 0.14 : (wave < -0.55 ? -0.16 : 0.0);
    double v = shade(p.lit) * 0.92 + band;
    // A great storm below the equator.
    double sx = (p.nx - 0.22) / 0.26, sy = (p.ny - 0.34) / 0.12;
    double sq = sx * sx + sy * sy;
    if (sq < 1) return Texel{v * (0.75 + 0.3 * sq), sq < 0.35 ? "kvrR" : "kuvrRo"};
    return Texel{v};
  });
  return c.to_sprite("s_planet0", 1);
}

Sprite ringed_planet(GeneratorContext& ctx) {
  const int w = 96, h = 46;
  const double r = 17, cx = w / 2.0, cy = h / 2.0;
  PixelCanvas c(w, h);
  Ring g(cx, cy, 22, 44, -0.32, 0.26, 0.52, 0.6);
  ring(c, ctx, g, r, "GsSl", false);
  sphere(c, ctx, cx, cy, r, "kupPlC", [&](const Point& p) {
    double lat = across(p, -0.32);
    double wave = std::sin(lat * 9 + fractal_noise(p.x / 8.0, p.y / 3.0, 2, 7) * 1.8);
    double v = shade(p.lit) * 0.9 + (wave > 0.5 ? 0.1 : wave < -0.6 ? -0.1 : 0.0);
    if (g.shades(p.nx * r, p.ny * r, p.nz * r)) v *= 0.45;
    return Texel{v};
  });
  ring(c, ctx, g, r, "GsSl", true);
  return c.to_sprite("s_planet1", 1);
}

Sprite cratered_moon(GeneratorContext& ctx) {
  const int size = 50;
  const double r = 23, cx = size / 2.0, cy = size / 2.0;
  PixelCanvas c(size, size);
  struct Crater {
    double x, y, r;
  };
  static const Crater craters[] = {{-0.35, -0.3, 0.22}, {0.3, 0.1, 0.16},  {-0.05, 0.45, 0.2},
                                   {0.45, -0.45, 0.1},  {-0.6, 0.25, 0.12}, {0.1, -0.6, 0.09},
                                   {0.05, -0.05, 0.08}, {0.6, 0.5, 0.1},    {-0.25, 0.75, 0.08}};
  sphere(c, ctx, cx, cy, r, "kgGsS", [](const Point& p) {
    double v = shade(p.lit) * 0.9;
    // Dark plains of old lava.
    if (fractal_noise(p.x / 12.0, p.y / 12.0, 3, 19) > 0.58) v -= 0.14;
    v += (fractal_noise(p.x / 2.5, p.y / 2.5, 2, 3) - 0.5) * 0.12;
    for (const Crater& k : craters) {
      double dz = std::sqrt(std::max(0.0, 1 - k.x * k.x - k.y * k.y));
      // Craters near the limb are foreshortened toward the centre.
      double off = crater_offset(p, k.x, k.y, k.r * std::max(0.35, dz));
      if (off != 0) v += off * (0.4 + p.lit);
    }
    return Texel{v};
  });
  return c.to_sprite("s_planet2", 1);
}

Sprite ice_world(GeneratorContext& ctx) {
  const int size = 62;
  const double r = 26, cx = size / 2.0, cy = size / 2.0;
  PixelCanvas c(size, size);
  atmosphere(c, ctx, cx, cy, r, 3, 'c', 't');
  sphere(c, ctx, cx, cy, r, "kntcC", [](const Point& p) {
    double lat = across(p, 0.18);
    double v = shade(p.lit) * 0.85;
    double edge = 0.7 + (fractal_noise(p.x / 5.0, p.y / 5.0, 2, 71) - 0.5) * 0.25;
    if (std::fabs(lat) > edge) return Texel{v + 0.1, "ntCw"};
    // Long dark lines where the ice has split and frozen again.
    double line = std::fabs(fractal_noise(p.x / 14.0, p.y / 10.0, 2, 29) - 0.5);
    if (line < 0.018 && p.lit > 0.2) return Texel{v - 0.3};
    return Texel{v};
  });
  return c.to_sprite("s_planet3", 1);
}

Sprite lava_world(GeneratorContext& ctx) {
  const int size = 58;
  const double r = 24, cx = size / 2.0, cy = size / 2.0;
  PixelCanvas c(size, size);
  atmosphere(c, ctx, cx, cy, r, 2.5, 'r', 'v');
  sphere(c, ctx, cx, cy, r, "kugh", [](const Point& p) {
    // Cooled plates of crust split by molten seams; the seams glow on the night side too.
    double f1, f2;
    double wob = (fractal_noise(p.x / 4.0, p.y / 4.0, 2, 13) - 0.5) * 0.5;
    double k = 2.6 / (0.55 + 0.45 * p.nz);  // plates shrink toward the limb
    cell_distances(p.nx * k + wob, p.ny * k + wob, 37, f1, f2);
    double seam = f2 - f1;
    if (seam < 0.045) return Texel{0, nullptr, p.lit > 0.25 ? 'y' : 'O'};
    if (seam < 0.1) return Texel{0, nullptr, p.lit > 0.1 ? 'o' : 'r'};
    if (seam < 0.15) return Texel{0, nullptr, p.lit > 0.15 ? 'r' : 'v'};
    return Texel{shade(p.lit) * 0.9 - f1 * 0.12};
  });
  return c.to_sprite("s_planet4", 1);
}

Sprite blue_giant(GeneratorContext& ctx) {
  const int size = 76;
  const double r = 34, cx = size / 2.0, cy = size / 2.0;
  PixelCanvas c(size, size);
  atmosphere(c, ctx, cx, cy, r, 3, 'b', 'N');
  sphere(c, ctx, cx, cy, r, "knNbBc", [](const Point& p) {
    double lat = across(p, 0.12);
    double swirl = fractal_noise(p.x / 12.0, p.y / 4.0, 3, 83);
    double wave = std::sin(lat * 10 + swirl * 3.0);
    double band = wave > 0.5 ? 0.13 : (wave < -0.5 ? -0.12 : 0.0);
    double v = shade(p.lit) * 0.9 + band;
    double sx = (p.nx + 0.3) / 0.2, sy = (p.ny + 0.18) / 0.1;
    double sq = sx * sx + sy * sy;
    if (sq < 1) return Texel{v + 0.15, sq < 0.3 ? "bcCw" : "NbcC"};
    return Texel{v};
  });
  return c.to_sprite("s_planet5", 1);
}

Sprite green_world(GeneratorContext& ctx) {
  const int size = 66;
  const double r = 28, cx = size / 2.0, cy = size / 2.0;
  PixelCanvas c(size, size);
  atmosphere(c, ctx, cx, cy, r, 4, 'c', 't');
  sphere(c, ctx, cx, cy, r, "kntc", [](const Point& p) {
    double v = shade(p.lit) * 0.85;
    double cloud = fractal_noise(p.x / 7.0 + p.y / 14.0, p.y / 4.0, 3, 97);
    if (cloud > 0.64) return Texel{v + 0.1, "kgGsS"};
    double land = fractal_noise(p.x / 11.0, p.y / 11.0, 4, 61);
    if (land > 0.52) return Texel{v + (land > 0.62 ? 0.1 : 0.0), "kdeE"};
    return Texel{v};
  });
  return c.to_sprite("s_planet6", 1);
}

// ---- far planets: small and plain, since they are drawn at a fraction of their size ----

Sprite far_planet(GeneratorContext& ctx, const char* name, int size, double r, const char* ramp, double band_freq,
                  char air) {
  PixelCanvas c(size, size);
  double cx = size / 2.0, cy = size / 2.0;
  if (air) atmosphere(c, ctx, cx, cy, r, 2, air, air);
  sphere(c, ctx, cx, cy, r, ramp, [band_freq](const Point& p) {
    double v = shade(p.lit);
    if (band_freq > 0) v += std::sin(across(p, -0.3) * band_freq) > 0.4 ? 0.1 : 0.0;
    return Texel{v};
  });
  return c.to_sprite(name, 1);
}

}  // namespace

// Each backdrop keeps its colour in the middle 640 pixels, which every display shows.
Sprite make_bg0(GeneratorContext& ctx) {
  return backdrop(ctx, "s_bg0",
                  {{0, 'k', 1}, {0.25, 'n', 0.7}, {0.4, 'N', 0.65}, {0.52, 'n', 0.6}, {0.66, 'u', 0.65}, {0.8, 'n', 0.5},
                   {1, 'k', 1}},
                  1);
}
Sprite make_bg1(GeneratorContext& ctx) {
  return backdrop(ctx, "s_bg1",
                  {{0, 'n', 0.5}, {0.28, 'u', 0.6}, {0.45, 'p', 0.5}, {0.56, 'u', 0.7}, {0.7, 'P', 0.2}, {0.85, 'u', 0.5},
                   {1, 'k', 1}},
                  2);
}
Sprite make_bg2(GeneratorContext& ctx) {
  return backdrop(ctx, "s_bg2",
                  {{0, 'k', 1}, {0.3, 'p', 0.35}, {0.42, 'u', 0.65}, {0.58, 'N', 0.45}, {0.72, 'n', 0.8}, {1, 'k', 1}}, 3);
}
Sprite make_bg3(GeneratorContext& ctx) {
  return backdrop(ctx, "s_bg3",
                  {{0, 'k', 1}, {0.25, 'n', 0.7}, {0.42, 't', 0.3}, {0.55, 'n', 0.7}, {0.68, 't', 0.2}, {0.8, 'N', 0.4},
                   {1, 'k', 1}},
                  4);
}
Sprite make_bg4(GeneratorContext& ctx) {
  return backdrop(ctx, "s_bg4",
                  {{0, 'u', 0.5}, {0.3, 'u', 0.7}, {0.45, 'v', 0.42}, {0.55, 'm', 0.14}, {0.65, 'u', 0.65}, {0.8, 'n', 0.6},
                   {1, 'k', 1}},
                  5);
}
Sprite make_bg5(GeneratorContext& ctx) {
  return backdrop(ctx, "s_bg5",
                  {{0, 'k', 1}, {0.3, 'N', 0.5}, {0.45, 'b', 0.38}, {0.6, 'n', 0.7}, {0.75, 'u', 0.5}, {1, 'k', 1}}, 6);
}

Sprite make_planet0(GeneratorContext& ctx) { return gas_giant(ctx); }
Sprite make_planet1(GeneratorContext& ctx) { return ringed_planet(ctx); }
Sprite make_planet2(GeneratorContext& ctx) { return cratered_moon(ctx); }
Sprite make_planet3(GeneratorContext& ctx) { return ice_world(ctx); }
Sprite make_planet4(GeneratorContext& ctx) { return lava_world(ctx); }
Sprite make_planet5(GeneratorContext& ctx) { return blue_giant(ctx); }
Sprite make_planet6(GeneratorContext& ctx) { return green_world(ctx); }

Sprite make_planet_far0(GeneratorContext& ctx) { return far_planet(ctx, "s_planet_far0", 28, 12, "kvrRo", 7, 0); }
Sprite make_planet_far1(GeneratorContext& ctx) { return far_planet(ctx, "s_planet_far1", 24, 9.5, "knbBcC", 0, 'c'); }
Sprite make_planet_far2(GeneratorContext& ctx) {
  const int w = 40, h = 22;
  const double r = 8, cx = w / 2.0, cy = h / 2.0;
  PixelCanvas c(w, h);
  Ring g(cx, cy, 11, 19, -0.3, 0.3, 0.55, 0.65);
  ring(c, ctx, g, r, "Gsl", false);
  sphere(c, ctx, cx, cy, r, "kupPl", [](const Point& p) { return Texel{shade(p.lit)}; });
  ring(c, ctx, g, r, "Gsl", true);
  return c.to_sprite("s_planet_far2", 1);
}
Sprite make_planet_far3(GeneratorContext& ctx) { return far_planet(ctx, "s_planet_far3", 32, 14, "uhoOy", 8, 0); }

}  // namespace zv
