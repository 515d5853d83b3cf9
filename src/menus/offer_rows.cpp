/*
 * Supplies the moving and fitted parts of the offer rows. The text helpers work out a scale from
 * measured widths and paint the layers; the wiggle and the sweep keep their own frame counters and
 * stay quiet while game-state `ui` is not 0, except that the icon still tilts. Random numbers
 * decide where sparks fly and when a sweep starts.
 */
#include "menus/offer_rows.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/text_boxes.h"
#include "core/widget_depth.h"
#include "effects/debris_bursts.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

namespace {
constexpr double kBandDepth = ui_depth(-21);
constexpr double kSweepDepth = ui_depth(-21.5);  // on the band, under the row's texts
}  // namespace

void board_band::create() {
  depth = kBandDepth;
  image_speed = 0;
}

// Stretches the picture to the playfield's width; a missing or zero-width picture keeps scale 1,
// which avoids a division by zero.
void board_band::set_picture(const char* name) {
  sprite = world().sprites().id_of(name);
  const Sprite* pic = world().sprites().get(sprite);
  image_xscale = pic && pic->width() > 0 ? kPlayfieldWidth / pic->width() : 1;
}

// Alpha works as a switch here: a band that is even partly transparent is not drawn at all.
void board_band::draw() {
  if (approx_eq(image_alpha, 1)) draw_self();
}

void draw_icon(GameObject& row, double ix, double angle, const Sprite* pic) {
  if (!pic) pic = row.world().sprites().get(row.sprite);
  if (!pic) return;
  SpriteDraw how;
  how.frame = static_cast<int>(row.image_index);
  how.angle = angle;
  row.world().draw().sprite(*pic, ix, row.y, how);
}

// Only ever shrinks: a text 300 wide at scale 1 with 200 to fill gives 1 * 200 / 300, about 0.67.
double fit_scale(GameObject& row, const std::string& text, double scale, double max_width) {
  const double w = row.world().draw().text_width(text, row.font()) * scale;
  return w > max_width && w > 0 ? scale * max_width / w : scale;
}

double boxed_scale(GameObject& row, const std::string& text, const std::string& key, double room) {
  return boxed_scale(row, text, key, text_box(row.type().name, key).scale, room);
}

// The table is looked up by the row's type name and `key`, so renaming a row type changes which
// box it finds. `room` can narrow the box but not widen it.
double boxed_scale(GameObject& row, const std::string& text, const std::string& key, double scale, double room) {
  TextBox box = text_box(row.type().name, key);
  box.width = std::min(box.width, room);
  box.scale = scale;
  return zv::fit_scale(row.world().draw(), text, row.font(), box);
}

void draw_layered(GameObject& row, double x, double y, const std::string& text, double scale, HAlign align, Color c1,
                  Color c2, Color c3) {
  Draw& d = row.world().draw();
  const bool cjk = approx_eq(row.gs().language, 1);
  TextStyle st;
  st.font = row.font();
  st.halign = align;
  st.xscale = st.yscale = scale;
  const double at[3] = {y + 5, cjk ? y + 3 : y, cjk ? y + 1 : y - 5};
  const Color c[3] = {c1, c2, c3};
  for (int i = 0; i < 3; ++i) {
    st.color = c[i];
    d.text(x, at[i], text, st);
  }
}

// Changes `ttt`, so call it once per frame for each icon. The count goes 60, 59 and so on to 0; at
// 7 to 0 it returns 6 for odd values and -6 for even ones.
double wiggle(GameObject& row, double& ttt, double px, double py) {
  if (ttt <= 0)
    ttt = 60;
  else
    ttt -= 1;
  if (ttt >= 8) return 0;
  World& w = row.world();
  if (row.gs().ui == 0) {
    Random& r = w.rng();
    const double sx = px - 20 + r.random(40), sy = py - 10 + r.random(20);
    sp_ptc_debris_laser(w, 3, kYellow, kOrange, kOrange, 0, 360, sx, sy);
    // irandom includes its upper bound, so this extra flash comes with chance 1 in 6.
    if (r.irandom(5) == 0) sp_ptc_debris_exp_laser(w, 1, s_flash_coin, 0.2, sx, sy);
  }
  return static_cast<long long>(ttt) % 2 == 1 ? 6 : -6;
}

void ui_board_blink::create() {
  depth = kSweepDepth;
  sprite = world().sprites().id_of("s_ui_board_blink");
  image_speed = 0;
  image_alpha = 0;
  additive = true;
  set_hspeed(4);
}

// `ttt` climbs from -4 to 8 over 13 steps: alpha is 0.6 at first, 1 at 0 and 0.2 at the end. Speed
// grows from 4 by 10 a step and stops at 84, the first value not below 80.
void ui_board_blink::step() {
  ttt += 1;
  image_alpha = (10 - std::fabs(ttt)) / 10;
  if (hspeed() < 80) set_hspeed(hspeed() + 10);
  if (ttt >= 8) destroy();
}

void maybe_sweep(GameObject& row) {
  if (row.gs().ui != 0) return;
  if (row.world().rng().irandom(180) == 1) row.world().create<ui_board_blink>(row.gs().edge_l, row.y);
}

}  // namespace zv
