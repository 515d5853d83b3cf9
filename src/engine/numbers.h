#pragma once
// Number helpers shared by all game code: the tolerance compare and the angle
// conventions (degrees, counter-clockwise, y grows downward).
#include <climits>
#include <cmath>

namespace zv {

constexpr double kTolerance = 0.00001;
constexpr double kPi = 3.14159265358979323846;

inline bool approx_eq(double a, double b) { return std::fabs(a - b) < kTolerance; }
inline bool approx_ne(double a, double b) { return !approx_eq(a, b); }
inline bool approx_lt(double a, double b) { return a < b - kTolerance; }
inline bool approx_gt(double a, double b) { return a > b + kTolerance; }
inline bool approx_le(double a, double b) { return !approx_gt(a, b); }
inline bool approx_ge(double a, double b) { return !approx_lt(a, b); }

inline double deg_to_rad(double d) { return d * kPi / 180.0; }
inline double rad_to_deg(double r) { return r * 180.0 / kPi; }

// Horizontal and vertical parts of a vector of length `len` pointing at `dir`.
inline double lengthdir_x(double len, double dir) { return len * std::cos(deg_to_rad(dir)); }
inline double lengthdir_y(double len, double dir) { return -len * std::sin(deg_to_rad(dir)); }

inline double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// Heading from (x1, y1) to (x2, y2) in [0, 360).
inline double point_direction(double x1, double y1, double x2, double y2) {
  double d = rad_to_deg(std::atan2(-(y2 - y1), x2 - x1));
  return d < 0 ? d + 360.0 : d;
}

inline double wrap_angle(double a) {
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360.0 : a;
}

// Signed smallest turn from `from` to `to`, in (-180, 180].
inline double angle_difference(double to, double from) {
  double d = std::fmod(to - from + 180.0, 360.0);
  if (d < 0) d += 360.0;
  return d - 180.0;
}

inline double clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

// floor(v) as a whole number held inside the type's range, NaN as 0: converting a
// double outside the range is undefined behaviour, and damaged data or a far-flung
// instance can carry any value.
inline long long floor_to_int64(double v) {
  if (std::isnan(v)) return 0;
  double f = std::floor(v);
  if (f >= 9223372036854775807.0) return LLONG_MAX;
  if (f < -9223372036854775807.0) return LLONG_MIN;
  return static_cast<long long>(f);
}
inline int floor_to_int(double v) {
  long long w = floor_to_int64(v);
  return w > INT_MAX ? INT_MAX : (w < INT_MIN ? INT_MIN : static_cast<int>(w));
}

}  // namespace zv
