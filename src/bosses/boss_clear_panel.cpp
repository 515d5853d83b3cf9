#include "bosses/boss_clear_panel.h"

#include <cmath>
#include <cstdio>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/widget_depth.h"
#include "effects/debris_bursts.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

namespace {

constexpr int kBackBurstDepth = -71;

void line(Draw& d, FontId font, double x, double y, const std::string& s, Color c, Color shadow, double drop,
          double alpha) {
  TextStyle st;
  st.font = font;
  st.alpha = alpha;
  st.color = shadow;
  d.text(x, y + drop, s, st);
  st.color = c;
  d.text(x, y, s, st);
}

}  // namespace

std::string seconds_text(double frames) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", std::isfinite(frames) ? frames / 30 : 0.0);
  return buf;
}

void ui_rating::create() {
  sprite = world().sprites().id_of("s_ui_rating");
  depth = ui_depth(0);  // over the playfield's first burst, under its own second one
  image_xscale = image_yscale = 5;
  image_speed = 0;
  sound().play(snd::confirm);
  sp_ptc_debris(*this, 30, kYellow, kOrange, kRed, 25);
  // The second burst has a layer of its own, drawn over the first, and slows a little less.
  ptc_debris* back = sp_ptc_debris(*this, 30, kYellow, kOrange, kRed, 25);
  if (ParticleType* t = back->part.type(world())) t->speed_change = -8;
  if (ParticleSystem* sys = back->part.system(world())) sys->set_depth(kBackBurstDepth);
  reload_texts();
}

void ui_rating::reload_texts() {
  txt0 = text("text0");
  txt1 = text("text1");
  txt2 = text("text2");
  txt3 = text("text3");
}

void ui_rating::draw() {
  ttt -= 1;
  Draw& d = world().draw();
  const GameState& s = gs();
  const bool blinking = ttt < 15;
  const double dim = blinking ? std::max(0.0, ttt) / 30 : 0.5;
  d.rect(s.edge_l, 0, s.edge_r, kRoomHeight, kBlack, dim, false);
  const double alpha = blinking ? std::fmod(std::max(0.0, ttt), 2) : 1;
  const double drop = approx_eq(s.language, 1) ? 2 : 5;
  const FontId f = font();
  if (approx_eq(unlock, 1)) {
    const double a = clamp(std::fmod(std::max(0.0, ttt), 30) - 5, 0.0, 1.0);
    line(d, f, x, y + 310, txt0, kYellow, kEmber, drop, a * alpha);
  }
  const double own = image_alpha;
  image_alpha = alpha;
  draw_self();
  image_alpha = own;
  line(d, f, x, y + 130, txt1 + seconds_text(time), kWhite, kGrey, drop, alpha);
  line(d, f, x, y + 190, txt2 + seconds_text(best), kWhite, kGrey, drop, alpha);
  // A fight too slow for a grade earns no bonus: no bonus line, rather than a label with nothing after it.
  if (!bonus.empty()) line(d, f, x, y + 250, txt3 + bonus, kGreen, kDarkGreen, drop, alpha);
  if (ttt <= 0) destroy();
}

}  // namespace zv
