/*
 * Builds the boss fight's pictures from fixed texts, colours and shapes. Logos are drawn as white
 * lettering on an Image, which lettering_logo then colours. Rating panels and mini stars are
 * painted on a PixelCanvas by star(), which relies on in_star() for its outline and body. The
 * public functions only choose a sprite name, a text or count, and a colour set.
 */
#include "assets/boss_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/logo_lettering.h"
#include "assets/pixel_canvas.h"
#include "assets/pixel_font.h"

namespace zv {

namespace {

constexpr double kPi = 3.14159265358979323846;

Rgba rgb(int r, int g, int b) { return Rgba{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255}; }

Rgba mix(Rgba a, Rgba b, double t) {
  // The subtraction is done in int, so a channel can fall as well as rise: 30 to 10 at t = 0.5
  // gives 20. Keep t within 0 to 1, or the cast back to a byte may wrap.
  auto ch = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return Rgba{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255};
}

// Lettering two canvas pixels per font pixel, drawn at 4x like the combo banners.
Sprite title_logo(const std::string& name, const std::string& text, const LogoColours& c) {
  constexpr int kCell = 2, kMargin = 4;
  Image ink(text_width(text, kCell) + 2 * kMargin, kGlyphHeight * kCell + 2 * kMargin + 2);
  draw_text(ink, text, kMargin, kMargin, Rgba{255, 255, 255, 255}, kCell);
  return lettering_logo(name, ink, c, 4);
}


// A five-pointed star of outer radius r at (cx, cy): inside test.
bool in_star(double x, double y, double cx, double cy, double r) {
  const double dx = x - cx, dy = y - cy;
  const double d = std::hypot(dx, dy);
  if (d > r) return false;
  double a = std::atan2(dy, dx) + kPi / 2;  // a point straight up
  const double sector = 2 * kPi / 5;
  // Folds the angle into one of five equal sectors. fmod keeps the sign of its input, so a sector
  // is added and the remainder taken again: -90 degrees becomes -18, then 54.
  a = std::fmod(std::fmod(a, sector) + sector, sector);
  const double inner = r * 0.42;
  // Distance to the star's edge along this angle: between a point and a notch.
  const double t = std::abs(a - sector / 2) / (sector / 2);  // 1 at a point, 0 at a notch
  // The limit is r at a point and 0.42 r at a notch. Halfway, at t = 0.5, it is 0.42 r + 0.58 r *
  // 0.2875, about 0.59 r, so the sides curve inward.
  return d <= inner + (r - inner) * t * t * 0.85 + (r - inner) * 0.15 * t;
}

void star(PixelCanvas& cv, double cx, double cy, double r, bool earned) {
  const Rgba edge = earned ? rgb(120, 60, 0) : rgb(24, 28, 52);
  const Rgba body = earned ? rgb(255, 200, 30) : rgb(52, 58, 92);
  const Rgba light = earned ? rgb(255, 250, 170) : rgb(84, 92, 132);
  const int x0 = static_cast<int>(cx - r - 2), x1 = static_cast<int>(cx + r + 2);
  const int y0 = static_cast<int>(cy - r - 2), y1 = static_cast<int>(cy + r + 2);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // Tests a star one pixel larger first; pixels inside that one but outside the real star form
      // the outline.
      if (!in_star(px, py, cx, cy, r + 1)) continue;
      if (!in_star(px, py, cx, cy, r)) {
        cv.put(x, y, edge);
        continue;
      }
      // Lit from the top left.
      const double shade = ((px - cx) + (py - cy)) / (2 * r);
      // For r = 11 the light colour applies where the two offsets add up to less than -3.3, and
      // the darkened one where they exceed 6.6.
      cv.put(x, y, shade < -0.15 ? light : (shade > 0.3 ? mix(body, edge, 0.35) : body));
    }
}

// The board: deep blue with a gold frame and rounded corners, three star places.
Sprite rating_panel(const std::string& name, int stars) {
  constexpr int kW = 96, kH = 44;
  PixelCanvas cv(kW, kH);
  // Measures how far a pixel reaches into a corner's 4 by 4 square and cuts it beyond a radius of
  // 4. Pixel (0, 3) gives 16 + 1 = 17 and is cut, while (0, 4) gives 16 and stays.
  auto corner_cut = [](int x, int y) {
    const int cx = x < 4 ? 4 - x : (x > kW - 5 ? x - (kW - 5) : 0);
    const int cy = y < 4 ? 4 - y : (y > kH - 5 ? y - (kH - 5) : 0);
    return cx * cx + cy * cy > 16;
  };
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (corner_cut(x, y)) continue;
      const bool frame = x < 2 || y < 2 || x >= kW - 2 || y >= kH - 2 || corner_cut(x - 1, y) || corner_cut(x + 1, y) ||
                         corner_cut(x, y - 1) || corner_cut(x, y + 1);
      if (frame) {
        cv.put(x, y, y < kH / 2 ? rgb(255, 222, 96) : rgb(196, 128, 24));
        continue;
      }
      const double t = static_cast<double>(y) / kH;
      Rgba bg = mix(rgb(30, 44, 110), rgb(10, 12, 40), t);
      if (y == 2 || y == 3) bg = rgb(70, 96, 190);
      cv.put(x, y, bg);
    }
  // A ribbon of light behind the stars.
  for (int x = 6; x < kW - 6; ++x) cv.blend(x, 22, Rgba{120, 160, 255, 60});
  const double centres[3] = {24, 48, 72};
  const double lift[3] = {2, 0, 2};  // the middle star stands higher
  // A larger lift value means lower on the panel: the side stars sit at y = 22 and the middle one
  // at 20, with a larger radius. Earned stars fill from the left, so a count of 2 lights the left
  // and middle ones.
  for (int i = 0; i < 3; ++i) star(cv, centres[i], 22 - (2 - lift[i]), i == 1 ? 13 : 11, i < stars);
  return cv.to_sprite(name, 1);
}

Sprite mini_stars(const std::string& name, int count) {
  constexpr int kStar = 8;
  const int w = count * kStar + 1, h = kStar + 1;
  PixelCanvas cv(w, h);
  // Centres fall at 4.5, 12.5 and 20.5. With its outline a star reaches 4.6 pixels, which keeps
  // the first within columns 0 to 8; the extra column in w gives the last one the same room.
  for (int i = 0; i < count; ++i) star(cv, i * kStar + kStar / 2.0 + 0.5, h / 2.0, 3.6, true);
  return cv.to_sprite(name, 3);
}

}  // namespace

// The context goes unused because the logo colours are constants; the parameter keeps the
// signature the same as that of the other generators.
Sprite make_logo_boss_gun(GeneratorContext&) { return title_logo("s_ui_logo_boss_gun", "GUN FORTRESS", kBossNameColours); }
Sprite make_logo_boss_queen(GeneratorContext&) { return title_logo("s_ui_logo_boss_queen", "HIVE QUEEN", kBossNameColours); }
Sprite make_logo_boss_saw(GeneratorContext&) { return title_logo("s_ui_logo_boss_saw", "SAW KING", kBossNameColours); }
Sprite make_logo_boss_laser(GeneratorContext&) { return title_logo("s_ui_logo_boss_laser", "LASER EYE", kBossNameColours); }
Sprite make_logo_boss_mothership(GeneratorContext&) {
  return title_logo("s_ui_logo_boss_mothership", "MOTHERSHIP", kBossNameColours);
}
Sprite make_logo_boss_tetris(GeneratorContext&) { return title_logo("s_ui_logo_boss_tetris", "BLOCK TITAN", kBossNameColours); }
Sprite make_logo_boss_fighter(GeneratorContext&) { return title_logo("s_ui_logo_boss_fighter", "ACE FIGHTER", kBossNameColours); }
Sprite make_logo_boss_music(GeneratorContext&) { return title_logo("s_ui_logo_boss_music", "MAESTRO", kBossNameColours); }
// The one logo here that takes kBossStageColours instead of the boss name colours.
Sprite make_logo_boss_stage(GeneratorContext&) { return title_logo("s_ui_logo_boss_stage", "BOSS STAGE", kBossStageColours); }

// The sprite name for no stars carries no digit, unlike the three that follow.
Sprite make_rating0(GeneratorContext&) { return rating_panel("s_ui_rating", 0); }
Sprite make_rating1(GeneratorContext&) { return rating_panel("s_ui_rating1", 1); }
Sprite make_rating2(GeneratorContext&) { return rating_panel("s_ui_rating2", 2); }
Sprite make_rating3(GeneratorContext&) { return rating_panel("s_ui_rating3", 3); }

// The number in the name runs against the count: the stars drawn are 3 minus that number.
Sprite make_mini_star0(GeneratorContext&) { return mini_stars("s_ui_mini_star0", 3); }
Sprite make_mini_star1(GeneratorContext&) { return mini_stars("s_ui_mini_star1", 2); }
Sprite make_mini_star2(GeneratorContext&) { return mini_stars("s_ui_mini_star2", 1); }

}  // namespace zv
