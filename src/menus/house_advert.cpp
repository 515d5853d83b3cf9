/*
 * Paints one frame of the advert from back to front, from the night backdrop to the countdown bar.
 * It keeps no state: the tip follows from the advert's number and the countdown from its seconds
 * left, so the drawer has to call it every frame.
 */
#include "menus/house_advert.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/boot.h"
#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/text_draw.h"
#include "engine/draw.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "platform/services.h"

namespace zv {

namespace {

constexpr double kSeconds = 5;  // the length the countdown bar is measured against
constexpr Color kNight{7, 7, 26};
constexpr Color kPanel{16, 20, 58};
constexpr Color kRim{32, 196, 240};
constexpr Color kRimDark{128, 70, 192};
constexpr Color kTipInk{210, 216, 228};
constexpr Color kTipShadow{28, 36, 96};
constexpr Color kHeadShadow{106, 16, 72};
constexpr double kPanelTop = 150, kPanelBottom = 1000, kPanelHalfWidth = 290;
constexpr int kTips = 11;

// A chunky two-tone rim, like the menu buttons' frames.
void panel(Draw& d, double l, double t, double r, double b) {
  // Three opaque rectangles, largest first: what stays visible is 4 pixels of each rim colour
  // around the panel.
  d.rect(l - 8, t - 8, r + 8, b + 8, kRim, 1, false);
  d.rect(l - 4, t - 4, r + 4, b + 4, kRimDark, 1, false);
  d.rect(l, t, r, b, kPanel, 1, false);
}

}  // namespace

void draw_house_advert(GameObject& o, const AdvertScreen& advert) {
  World& w = o.world();
  Game& g = o.game();
  Draw& d = w.draw();
  const ViewRect v = w.visible_view();
  d.rect(v.x, v.y, v.x + v.w, v.y + v.h, kNight, 1, false);
  const double l = kRoomCentre - kPanelHalfWidth, r = kRoomCentre + kPanelHalfWidth;
  panel(d, l, kPanelTop, r, kPanelBottom);

  if (const Sprite* logo = w.sprites().find("s_logo_kestrowl")) d.sprite(*logo, kRoomCentre, 330, SpriteDraw{});

  TextStyle head;
  head.font = o.font();
  head.xscale = head.yscale = 1.1;
  head.color = kYellow;
  draw_text_shadowed(d, kRoomCentre, 520, g.text("trg_ads", "text5"), head, kHeadShadow);

  TextStyle tip;
  tip.font = o.font();
  tip.color = kTipInk;
  // Successive adverts walk through the tips and wrap round: number 10 shows tip 10, number 11
  // shows tip 0.
  const std::string text = g.text("trg_begin", tip_key(advert.number % kTips));
  draw_text_shadowed(d, kRoomCentre, 660, join_lines(wrap_text(d, text, tip, 2 * kPanelHalfWidth - 70)), tip,
                     kTipShadow);

  // The countdown: whole seconds left, and a bar that empties.
  const int left = static_cast<int>(std::ceil(std::max(0.0, advert.seconds_left) - 1e-9));
  // The rounding up above makes 4.2 seconds read 5, and 0 appears only once the time has run out;
  // the tiny subtraction keeps a float just over 3 from reading 4.
  TextStyle count = head;
  count.xscale = count.yscale = 1.3;
  count.color = kWhite;
  draw_text_shadowed(d, kRoomCentre, 860, g.text("trg_ads", "text6") + std::to_string(left), count, kHeadShadow);
  const double bar = 2 * kPanelHalfWidth - 100;
  // Clamped, so an advert longer than kSeconds holds the bar full until 5 seconds are left. At 2.5
  // seconds the fill is half of 480 pixels, 240.
  const double full = std::clamp(advert.seconds_left / kSeconds, 0.0, 1.0);
  const double bl = kRoomCentre - bar / 2, bt = 920;
  d.rect(bl - 3, bt - 3, bl + bar + 3, bt + 21, kRimDark, 1, false);
  d.rect(bl, bt, bl + bar * full, bt + 18, kRim, 1, false);
}

}  // namespace zv
