#include "assets/flash_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/random.h"

namespace zv {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMid = kFlashSide / 2.0;

// Light, not paint: channels add up and may pass 1, where they burn toward white.
struct Light {
  double r = 0, g = 0, b = 0;
};

Light operator*(Light c, double k) { return {c.r * k, c.g * k, c.b * k}; }
Light mixed(Light a, Light b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A falloff of 1 at the centre to 0 at the edge, with no step anywhere.
double soft(double d) {
  if (d >= 1) return 0;
  double q = 1 - d * d;
  return q * q * q;
}

class LightField {
 public:
  LightField() : px_(static_cast<size_t>(kFlashSide) * kFlashSide) {}

  void add(int x, int y, Light c) {
    if (x < 0 || y < 0 || x >= kFlashSide || y >= kFlashSide) return;
    Light& d = px_[static_cast<size_t>(y) * kFlashSide + x];
    d.r += c.r;
    d.g += c.g;
    d.b += c.b;
  }

  // Adds f(px, py) at each pixel centre within `reach` of (cx, cy); px and py are
  // relative to the picture's centre. Shapes give their reach so that small ones stay cheap.
  template <class F>
  void each(double cx, double cy, double reach, F f) {
    int x0 = std::max(0, static_cast<int>(std::floor(cx - reach + kMid)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - reach + kMid)));
    int x1 = std::min(kFlashSide - 1, static_cast<int>(std::ceil(cx + reach + kMid)));
    int y1 = std::min(kFlashSide - 1, static_cast<int>(std::ceil(cy + reach + kMid)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) add(x, y, f(x + 0.5 - kMid, y + 0.5 - kMid));
  }

  // Straight alpha for additive drawing: colour times alpha is the light added, and
  // light past 1 spills into the other channels so hot centres read white.
  std::vector<Rgba> pixels() const {
    std::vector<Rgba> out(px_.size());
    for (size_t i = 0; i < px_.size(); ++i) {
      const Light& l = px_[i];
      double m = std::max({l.r, l.g, l.b});
      if (m < 1.0 / 255) continue;
      double burn = std::clamp(m - 1, 0.0, 1.0);
      double a = std::min(m, 1.0);
      auto channel = [&](double v) {
        double c = v / m;
        c += (1 - c) * burn;
        return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
      };
      out[i] = {channel(l.r), channel(l.g), channel(l.b), static_cast<uint8_t>(std::lround(a * 255))};
    }
    return out;
  }

 private:
  std::vector<Light> px_;
};

// ---- shapes; positions and sizes in pixels, relative to the centre ----

void glow(LightField& f, double cx, double cy, double radius, Light c) {
  f.each(cx, cy, radius, [=](double x, double y) { return c * soft(std::hypot(x - cx, y - cy) / radius); });
}

// A ring of light, for shock fronts.
void ring(LightField& f, double radius, double width, Light c) {
  f.each(0, 0, radius + width,
         [=](double x, double y) { return c * soft(std::fabs(std::hypot(x, y) - radius) / width); });
}

// A tapered streak from (x0, y0) to (x1, y1): half width w0 at the start to w1 at the
// end, turning from c0 to c1 and dimming to `tail` of its light along the way.
void streak(LightField& f, double x0, double y0, double x1, double y1, double w0, double w1, Light c0, Light c1,
            double tail) {
  double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  if (len2 <= 0) return;
  double reach = std::sqrt(len2) / 2 + std::max({w0, w1, 0.35});
  f.each((x0 + x1) / 2, (y0 + y1) / 2, reach, [=](double x, double y) {
    double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0);
    double d = std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
    double w = w0 + (w1 - w0) * t;
    return mixed(c0, c1, t) * (soft(d / std::max(w, 0.35)) * (1 + (tail - 1) * t));
  });
}

void streak(LightField& f, double x0, double y0, double x1, double y1, double w0, double w1, Light c, double tail) {
  streak(f, x0, y0, x1, y1, w0, w1, c, c, tail);
}

// A glint: `arms` thin rays around a bright point, the first at `angle`.
void star(LightField& f, double cx, double cy, double len, double width, double angle, int arms, Light c) {
  for (int i = 0; i < arms; ++i) {
    double a = angle + 2 * kPi * i / arms;
    streak(f, cx, cy, cx + len * std::cos(a), cy + len * std::sin(a), width, 0.2, c, 0.15);
  }
  glow(f, cx, cy, width * 2.2, c * 1.2);
}

// A filled outline lying within `extent` of (cx, cy): `inside` colours each covered
// point, `halo` glows outside within `reach` pixels. Edges are smoothed by sampling
// each pixel 4x4 times.
template <class Distance, class Inside>
void shape(LightField& f, double cx, double cy, double extent, Distance distance, Inside inside, Light halo,
           double reach) {
  f.each(cx, cy, extent + reach, [&](double x, double y) {
    Light sum;
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) {
        double sx = x - 0.375 + i * 0.25, sy = y - 0.375 + j * 0.25;
        double d = distance(sx, sy);
        Light c = d <= 0 ? inside(sx, sy) : halo * (soft(d / reach) * 0.8);
        sum.r += c.r / 16;
        sum.g += c.g / 16;
        sum.b += c.b / 16;
      }
    return sum;
  });
}

Sprite frames(const char* name, const std::function<void(LightField&, int, Random&)>& draw, uint64_t seed) {
  Sprite s(name, kFlashSide, kFlashSide, kMid, kMid);
  Random rng(seed);
  for (int i = 0; i < kFlashFrames; ++i) {
    LightField f;
    draw(f, i, rng);
    s.add_frame(f.pixels());
  }
  return s;
}

// ---- the six flashes ----

const Light kFireCore{1.0, 0.86, 0.5};
const Light kFire{1.0, 0.58, 0.16};
const Light kEmber{0.95, 0.3, 0.06};

void fire_sparks(LightField& f, int frame, Random& rng) {
  glow(f, 0, 0, 13, kEmber * 0.5);
  double turn = rng.random(2 * kPi);
  // Licks of flame: short, broad and warm, leaning every way.
  for (int i = 0; i < 4; ++i) {
    double a = turn + kPi / 4 + kPi / 2 * i + rng.random_range(-0.4, 0.4);
    double len = rng.random_range(6, 9);
    streak(f, 0, 0, len * std::cos(a), len * std::sin(a), 3.6, 0.8, kFire * 0.9, kEmber * 0.8, 0.5);
  }
  // Sparks thrown out: thin, hot at the root, red at the tip.
  int sparks = 5 + frame % 3;
  for (int i = 0; i < sparks; ++i) {
    double a = turn + 2 * kPi * (i + rng.random_range(-0.3, 0.3)) / sparks;
    double len = rng.random_range(9, 14.5);
    double w = rng.random_range(1.1, 1.7);
    streak(f, 0, 0, len * std::cos(a), len * std::sin(a), w, 0.3, kFireCore, kEmber, 0.45);
  }
  for (int i = 0; i < 3; ++i) {
    double a = rng.random(2 * kPi), r = rng.random_range(9, 13);
    glow(f, r * std::cos(a), r * std::sin(a), rng.random_range(1.6, 2.3), mixed(kFire, kEmber, 0.4));
  }
  glow(f, 0, 0, 5, kFireCore * 1.5);
}

void blast(LightField& f, int frame, Random& rng) {
  const Light white{1, 1, 1}, yellow{1, 0.86, 0.32}, orange{1, 0.55, 0.15};
  double lumpy = frame == 2 ? 0.22 : 0.06;
  double phase = rng.random(2 * kPi);
  f.each(0, 0, 13.5, [=](double x, double y) {
    double a = std::atan2(y, x);
    double r = 13.5 * (1 - lumpy + lumpy * std::sin(5 * a + phase) * std::sin(3 * a - phase));
    double d = std::hypot(x, y) / r;
    return mixed(yellow, orange, std::clamp(d * d, 0.0, 1.0)) * (soft(d) * 0.85);
  });
  if (frame == 1) {
    for (int i = 0; i < 8; ++i) {
      double a = phase + 2 * kPi * i / 8, len = i % 2 ? 11 : 14.5;
      streak(f, 0, 0, len * std::cos(a), len * std::sin(a), 2.2, 0.4, yellow * 0.6, 0.2);
    }
  }
  if (frame == 3) ring(f, 11, 2.4, yellow * 0.7);
  glow(f, 0, 0, frame == 3 ? 5.5 : 7.5, white * 2.2);
}

void golden_glints(LightField& f, int frame, Random&) {
  const Light gold{1, 0.78, 0.22}, pale{1, 0.95, 0.7};
  switch (frame) {
    case 0:
      glow(f, 0, 0, 8, gold * 0.4);
      star(f, 0, 0, 14.5, 1.7, -kPi / 2, 4, gold);
      break;
    case 1:
      // A tall twinkle: long up and down, short across.
      glow(f, 0, 0, 7, gold * 0.35);
      for (int dir : {-1, 1}) {
        streak(f, 0, 0, 0, dir * 14.5, 1.6, 0.2, gold, 0.15);
        streak(f, 0, 0, dir * 7.5, 0, 1.4, 0.2, gold, 0.15);
      }
      glow(f, 0, 0, 3.2, pale * 1.3);
      break;
    case 2:
      glow(f, 0, 0, 9, gold * 0.35);
      star(f, 0, 0, 14, 1.6, -kPi / 2, 4, gold);
      star(f, 0, 0, 7.5, 1.2, kPi / 4, 4, pale * 0.8);
      break;
    default:
      star(f, -3, -3, 10, 1.5, -kPi / 2, 4, gold);
      star(f, 6.5, 6, 7.5, 1.3, -kPi / 2, 4, gold);
      star(f, -8, 8, 4.5, 1.0, kPi / 4, 4, pale * 0.8);
      break;
  }
  if (frame != 1 && frame != 3) glow(f, 0, 0, 3, pale * 1.2);
}

void cyan_sparks(LightField& f, int frame, Random& rng) {
  const Light white{1, 1, 1}, ice{0.6, 0.95, 1.0}, cyan{0.2, 0.75, 1.0};
  glow(f, 0, 0, 10, cyan * 0.45);
  if (frame == 3) ring(f, 8, 1.6, ice * 0.55);
  int sparks = frame == 3 ? 4 : 5 + frame;
  double turn = rng.random(2 * kPi);
  for (int i = 0; i < sparks; ++i) {
    double a = turn + 2 * kPi * (i + rng.random_range(-0.25, 0.25)) / sparks;
    double from = rng.random_range(1, 3), len = rng.random_range(9, 15);
    streak(f, from * std::cos(a), from * std::sin(a), len * std::cos(a), len * std::sin(a), 1.2, 0.25, ice,
           0.3);
  }
  glow(f, 0, 0, 4.5, white * 1.6);
}

// A convex quadrilateral as its four edges: a point on each and its outward unit normal.
struct Quad {
  double px[4], py[4], nx[4], ny[4];

  // Corners in order, either way round.
  explicit Quad(const std::array<double, 8>& c) {
    for (int i = 0; i < 4; ++i) {
      double ax = c[2 * i], ay = c[2 * i + 1], ex = c[(2 * i + 2) % 8] - ax, ey = c[(2 * i + 3) % 8] - ay;
      double len = std::hypot(ex, ey);
      px[i] = ax;
      py[i] = ay;
      nx[i] = ey / len;
      ny[i] = -ex / len;
    }
    // The normals point out when the middle comes out inside.
    double mx = (c[0] + c[2] + c[4] + c[6]) / 4, my = (c[1] + c[3] + c[5] + c[7]) / 4;
    if (distance(mx, my) > 0) {
      for (int i = 0; i < 4; ++i) {
        nx[i] = -nx[i];
        ny[i] = -ny[i];
      }
    }
  }
  // Signed distance, positive outside; approximate beyond the corners.
  double distance(double x, double y) const {
    double d = -1e9;
    for (int i = 0; i < 4; ++i) d = std::max(d, (x - px[i]) * nx[i] + (y - py[i]) * ny[i]);
    return d;
  }
};

// A long crystal: a diamond pointed at both ends, lit on one face.
void crystal(LightField& f, double cx, double cy, double len, double width, double angle, double light) {
  const Light lit{0.82, 0.86, 1.0}, shade{0.5, 0.45, 0.95}, edge{0.6, 0.5, 1.0};
  double ux = std::cos(angle), uy = std::sin(angle), vx = -uy, vy = ux;
  double head = len * 0.6, tail = len * 0.4, waist = head * 0.35;
  Quad q({cx + ux * head, cy + uy * head, cx + ux * waist + vx * width, cy + uy * waist + vy * width,
          cx - ux * tail, cy - uy * tail, cx + ux * waist - vx * width, cy + uy * waist - vy * width});
  shape(
      f, cx, cy, std::max(head, width), [&](double x, double y) { return q.distance(x, y); },
      [&](double x, double y) {
        double across = (x - cx) * vx + (y - cy) * vy;
        double along = ((x - cx) * ux + (y - cy) * uy) / len;
        Light c = across < 0 ? lit : shade;
        // A bright ridge down the middle, fading toward the blunt end.
        if (std::fabs(across) < 0.6) c = mixed(c, Light{1, 1, 1}, 0.7);
        return c * (light * (0.75 + 0.35 * along));
      },
      edge * light, 2.5);
}

void crystal_shards(LightField& f, int frame, Random& rng) {
  glow(f, 0, 0, 11, Light{0.45, 0.4, 0.95} * 0.3);
  int n = frame == 0 ? 1 : frame == 3 ? 3 : 2;
  double turn = rng.random(2 * kPi);
  for (int i = 0; i < n; ++i) {
    double a = turn + 2 * kPi * i / n + rng.random_range(-0.3, 0.3);
    // Kept within the picture, halo included, whichever way a crystal points.
    double off = n == 1 ? 0 : rng.random_range(2, 4);
    double len = n == 1 ? 19 : rng.random_range(10, 13);
    double tilt = rng.random_range(-0.6, 0.6);
    crystal(f, off * std::cos(a), off * std::sin(a), len, len * 0.2, a + tilt, 0.9);
  }
  star(f, 0, 0, 5, 0.8, kPi / 4, 4, Light{0.8, 0.8, 1.0} * 0.6);
}

// Signed distance to a heart of height about `size`, centred on (cx, cy).
double heart_distance(double x, double y, double cx, double cy, double size) {
  double s = size / 1.1;
  double px = std::fabs(x - cx) / s, py = (cy - y) / s + 0.5;  // y up, tip at 0
  double d;
  if (py + px > 1) {
    d = std::hypot(px - 0.25, py - 0.75) - std::sqrt(2.0) / 4;
  } else {
    double m = 0.5 * std::max(px + py, 0.0);
    d = std::sqrt(std::min((px * px) + (py - 1) * (py - 1), (px - m) * (px - m) + (py - m) * (py - m)));
    d *= px - py < 0 ? -1 : 1;
  }
  return d * s;
}

void heart(LightField& f, double cx, double cy, double size, double light) {
  const Light pink{1, 0.6, 0.85}, red{1, 0.16, 0.35}, halo{1, 0.3, 0.6};
  shape(
      f, cx, cy, size * 0.6, [=](double x, double y) { return heart_distance(x, y, cx, cy, size); },
      [=](double x, double y) {
        double t = std::clamp((y - cy) / size + 0.5 + (x - cx) / size * 0.3, 0.0, 1.0);
        return mixed(pink, red, t) * light;
      },
      halo * light, size * 0.3);
  glow(f, cx - size * 0.24, cy - size * 0.2, size * 0.17, Light{1, 0.9, 0.95} * (light * 1.1));
}

void glowing_hearts(LightField& f, int frame, Random&) {
  switch (frame) {
    case 0:
      heart(f, 0, 0.5, 19, 0.9);
      break;
    case 1:
      heart(f, 0, 0.5, 14, 1.0);
      star(f, 8.5, -8.5, 5.5, 1.2, -kPi / 4, 4, Light{1, 0.75, 0.9});
      break;
    case 2:
      heart(f, -3.5, -2, 12, 0.95);
      heart(f, 6.5, 6.5, 8, 0.8);
      break;
    default:
      ring(f, 12, 1.6, Light{1, 0.35, 0.65} * 0.45);
      heart(f, 0, 0.5, 16, 1.0);
      break;
  }
}

}  // namespace

Sprite make_flash_kill(GeneratorContext&) { return frames("s_flash_kill", fire_sparks, 401); }
Sprite make_flash_blast(GeneratorContext&) { return frames("s_flash_blast", blast, 402); }
Sprite make_flash_coin(GeneratorContext&) { return frames("s_flash_coin", golden_glints, 403); }
Sprite make_flash_hit(GeneratorContext&) { return frames("s_flash_hit", cyan_sparks, 404); }
Sprite make_flash_shard(GeneratorContext&) { return frames("s_flash_shard", crystal_shards, 405); }
Sprite make_flash_heart(GeneratorContext&) { return frames("s_flash_heart", glowing_hearts, 406); }

}  // namespace zv
