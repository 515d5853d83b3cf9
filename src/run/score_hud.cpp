/*
 * Turns the combo counter and the double-score timer in GameState into multipliers, pop-up
 * messages and the score line at the top of the screen. Kills raise the counter through
 * raise_combo or raise_chain_combo; combo_tier then decides the multiplier and, outside a boss
 * encounter, which of three layouts is drawn. The timer, the shake and the text pulse each move
 * one step per call, so their functions belong in the frame loop exactly once.
 */
#include "run/score_hud.h"

#include <cmath>

#include "core/floating_words.h"
#include "core/game.h"
#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "core/spawn.h"

namespace zv {

namespace {

std::string score_text(double score) { return std::to_string(floor_to_int64(score)); }

void text(Draw& d, FontId font, double x, double y, const std::string& s, Color c, double scale) {
  TextStyle st;
  st.font = font;
  st.xscale = st.yscale = scale;
  st.color = c;
  d.text(x, y, s, st);
}

// The full track is 360 units wide, so a caller's 7.2 units per kill fill it in 50 kills; a combo
// of 25 gives 180.
void combo_bar(Draw& d, double fill, Color colour) {
  d.rect(kRoomCentre - 180, 90, kRoomCentre + 180, 93, kDarkGrey, 1, false);
  if (fill > 0) d.rect(kRoomCentre - 180, 90, kRoomCentre - 180 + fill, 93, colour, 1, false);
}

void playfield_frame(Draw& d, const GameState& gs, Color c) {
  d.line(gs.edge_l, 0, gs.edge_r, 0, 10, c, 1);
  d.line(gs.edge_l, kRoomHeight, gs.edge_r, kRoomHeight, 10, c, 1);
  d.line(gs.edge_l, 0, gs.edge_l, kRoomHeight, 10, c, 1);
  d.line(gs.edge_r, 0, gs.edge_r, kRoomHeight, 10, c, 1);
}

}  // namespace

int combo_tier(double combo) { return approx_lt(combo, 50) ? 1 : (approx_lt(combo, 100) ? 2 : 3); }

double score_multiplier(const GameState& gs) { return combo_tier(gs.combo) * (gs.double_ > 0 ? 2 : 1); }

double kill_score(const GameState& gs, double sc) { return sc * score_multiplier(gs) * gs.skill[2]; }

// Unlike combo_tier, the factor has no upper limit and steps up just after each fifty: 50 gives 1,
// 51 gives 2, 151 gives 4. At combo 0 the value sc is not used at all.
double chain_kill_score(const GameState& gs, double sc) {
  const double c = std::round(gs.combo);
  const double base = c > 0 ? sc * std::ceil(c / 50) : 1;
  return base * gs.skill[2] * (gs.double_ > 0 ? 2 : 1);
}

void raise_combo(Game& g, double x, double y, bool standard_kill) {
  GameState& s = g.gs;
  s.combo += 1;
  if (approx_eq(s.combo, 50)) spawn(g, "ui_tip_game", kRoomCentre, 220);
  if (approx_eq(s.combo, 100)) {
    if (Instance* banner = spawn(g, "ui_tip_game", kRoomCentre, 220)) banner->sprite = g.world->sprites().id_of("s_ui_logo_super");
  }
  // The tolerance test accepts a remainder of about 0, so the message comes at 50, 100, 150 and so
  // on.
  if (standard_kill && approx_eq(std::fmod(s.combo, 50), 0)) {
    std::string words = g.text("enemy_cha_mother", "text0") + score_text(s.combo);
    place_inside_playfield(s, words, x, y);
    auto* m = g.world->create<trg_words_lit>(x, y);
    m->word = words;
  }
}

void raise_chain_combo(Game& g, double x, double y) {
  raise_combo(g, x, y, true);
  if (approx_eq(g.gs.combo, 51)) spawn(g, "ui_tip_game", kRoomCentre, 220);
}

void draw_score_display(Game& g, bool boss, const std::string& txt0, const std::string& txt1) {
  GameState& s = g.gs;
  Draw& d = g.world->draw();
  // The colour picks below use the world's generator, which the spawns also draw from, so adding
  // or reordering one changes the random numbers that follow.
  Random& r = g.world->rng();
  const FontId f = g.font;
  const bool cjk = s.language == 1;
  const double cx = kRoomCentre;

  // A boss encounter forces this plain layout whatever the combo, and leaves out the bar and the
  // x2. Below 50 the tier is 1, so double score is exactly x2.
  if (approx_lt(s.combo, 50) || boss) {
    std::string line = score_text(s.score) + (s.double_ > 0 && !boss ? " x2" : "");
    text(d, f, cx, 35 + (cjk ? 2 : 4), line, kGrey, s.font_t);
    text(d, f, cx, 35, line, kWhite, s.font_t);
    if (!boss) combo_bar(d, s.combo * 7.2, kCyan);
    return;
  }
  const std::string line = score_text(s.score) + " x" + score_text(score_multiplier(s));
  if (combo_tier(s.combo) == 2) {
    // The bar starts again from empty in the second tier: a combo of 75 fills half. The third tier
    // has no bar.
    combo_bar(d, (s.combo - 50) * 7.2, kOrange);
    text(d, f, cx, 75 + (cjk ? 1 : 2), txt0, kNavy, 0.5);
    text(d, f, cx, 75, txt0, kCyan, 0.5);
    playfield_frame(d, s, r.choose({kCyan, kBlue, kWhite}));
    if (cjk) {
      text(d, f, cx, 35 + 2, line, kEmber, s.font_t);
      text(d, f, cx, 35, line, r.choose({kYellow, kWhite}), s.font_t);
    } else {
      text(d, f, cx, 35 + 4, line, kBlue, s.font_t);
      text(d, f, cx, 35, line, r.choose({kCyan, kWhite}), s.font_t);
    }
    return;
  }
  playfield_frame(d, s, r.choose({kYellow, kOrange, kWhite}));
  text(d, f, cx, 75 + (cjk ? 1 : 2), txt1, kEmber, 0.5);
  text(d, f, cx, 35 + (cjk ? 2 : 4), line, kEmber, s.font_t);
  // One pick serves both the label and the score, so they flicker together.
  Color c = r.choose({kYellow, kWhite});
  text(d, f, cx, 75, txt1, c, 0.5);
  text(d, f, cx, 35, line, c, s.font_t);
}

void draw_score_alone(Game& g) {
  const GameState& s = g.gs;
  Draw& d = g.world->draw();
  const std::string line = score_text(s.score);
  text(d, g.font, kRoomCentre, 35 + (s.language == 1 ? 2 : 5), line, kGrey, s.font_t);
  text(d, g.font, kRoomCentre, 35, line, kWhite, s.font_t);
}

void run_down_double(GameState& gs) {
  if (gs.double_ > 0) gs.double_ = std::max(0.0, gs.double_ - 1);
}

void apply_screen_shake(GameState& gs, World& w) {
  if (gs.shake <= 0) return;
  // Counting down from 10, the first call gives 9 and a displacement of 3, the next gives 8 and
  // none. The count ends on 0, which is even, so the view finishes at rest.
  gs.shake -= 1;
  long v = std::lround(gs.shake);
  if (v % 2 == 1) {
    w.shake_x = w.shake_y = std::sqrt(gs.shake);
  } else {
    w.shake_x = w.shake_y = 0;
  }
  w.view.x = gs.xview;
  w.view.y = rest_view_y(w);
}

void decay_score_pulse(GameState& gs) {
  // The tolerance stops the steps at 1.6, 1.3, 1; a rounding remainder just above 1 would
  // otherwise shrink the text to 0.7.
  if (approx_gt(gs.font_t, 1)) gs.font_t -= 0.3;
}

}  // namespace zv
