/*
 * Settles a finished run once, when the panel is created, and then draws the stored figures on
 * each frame. Creation compares the score with the record, rounds the coins down and starts an
 * advert still owed; after a record, a countdown in draw leads to the celebration. Draw also
 * removes the panel as soon as a plane exists, so the counters there run even while the results
 * are not displayed.
 */
#include "menus/results_panel.h"

#include <cmath>

#include "core/game_colors.h"
#include "core/rooms.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "core/widget_depth.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/achievements.h"
#include "menus/advert_flow.h"
#include "platform/services.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr double kPanelDepth = ui_depth(-25);
constexpr Color kBestInk{255, 190, 13}, kBestShadow{204, 74, 34};
constexpr Color kCoinInk{255, 240, 67}, kCoinShadow{173, 120, 29};

// The shadow is drawn first, `drop` units lower, so that the ink covers it.
void shadowed(Draw& d, FontId f, double x, double y, const std::string& s, double scale, Color ink, Color shadow,
              double drop) {
  TextStyle st;
  st.font = f;
  st.xscale = st.yscale = scale;
  st.color = shadow;
  d.text(x, y + drop, s, st);
  st.color = ink;
  d.text(x, y, s, st);
}

// Rounds down, so 12.9 reads "12"; infinite or undefined values read "0", since they have no
// integer to convert to.
std::string whole(double v) {
  return std::isfinite(v) ? std::to_string(static_cast<long long>(std::floor(v))) : "0";
}

}  // namespace

RecordCheck check_record(Game& g) {
  GameState& s = g.gs;
  const bool boss_rush = s.bsmd != 0;
  // A reference, so the comparison, the new best and the address given to the save all concern the
  // same mode's field.
  double& best = boss_rush ? s.best_bsmd : s.best;
  RecordCheck r;
  // Must be decided before `best` is overwritten below; a score equal to the best is no record.
  r.record = approx_gt(s.score, best);
  post_run_score(g);
  if (r.record) {
    best = s.score;
    if (g.save) g.save->write(s, {&best});
  }
  r.best = best;
  return r;
}

void ui_logo_gameover::create() {
  depth = kPanelDepth;
  sprite = world().sprites().id_of("s_ui_logo_gameover");
  image_speed = 0;
  reload_texts();
  Game& g = game();
  GameState& s = gs();
  const RecordCheck r = check_record(g);
  if (r.record) {
    best_t = kRecordDelay;
    image_index = 1;
    // Starts past 9, so the first draws show picture 2: 11 / 9 gives 1, and 1 + 1 is 2. At 18 it
    // turns back to picture 1.
    ttt = 10;
  }
  best = r.best;
  // The rounded figure goes back into the state too, so the panel and the state agree.
  s.earn = std::isfinite(s.earn) ? std::floor(s.earn) : 0;
  earn = s.earn;
  // The free revive was granted against an advert still owed.
  if (s.free_re == 1 && s.reward == 1) start_rewarded_advert(g, ad_reward_free_revive, 90);
}

void ui_logo_gameover::reload_texts() {
  txt0 = text("text0");
  txt1 = text("text1");
  txt2 = text("text2");
  txt3 = text("text3");
  txt4 = text("text4");
  txt5 = text("text5");
  txt6 = text("text6");
}

void ui_logo_gameover::celebrate() {
  Game& g = game();
  const GameState& s = gs();
  // `rate` is 1 once the rate button has given its thanks, and then the dialog is not asked for
  // again.
  if (s.rate == 0 && approx_gt(s.score, kRatingMinScore) && g.services && g.services->store)
    g.services->store->show_rating_dialog(txt0, txt1, txt2, s.store_address);
  sound().play(snd::new_record);
  Random& r = world().rng();
  const int n = 6 + static_cast<int>(r.irandom(4));
  for (int i = 0; i < n; ++i) spawn(g, "ptc_firework", s.edge_l + 100 + r.random(390), 1008 - r.random(300));
}

void ui_logo_gameover::draw() {
  if (best_t > 0) {
    best_t -= 1;
    if (best_t <= 0) celebrate();
  }
  // Picture 0 is the plain panel; only a record sets 1, so other runs never blink.
  if (image_index >= 1) {
    ttt += 1;
    image_index = 1 + static_cast<int>(ttt / 9) % 2;
  }
  // Hidden widgets and other rooms skip the drawing but keep the object and its figures.
  if (approx_eq(image_alpha, 1) && world().room() == room_over) {
    draw_self();
    Draw& d = world().draw();
    if (const Sprite* title = world().sprites().find("s_ui_logo_gameover_title")) d.sprite(*title, x, y - 30, {});
    const FontId f = font();
    const bool cjk = approx_eq(gs().language, 1);
    shadowed(d, f, x, y + 123, whole(gs().score), 4, kWhite, kGrey, cjk ? 10 : 15);
    shadowed(d, f, x, y + 213, gs().bsmd != 0 ? txt4 : txt3, 0.7, kWhite, kGrey, cjk ? 1 : 2);
    shadowed(d, f, x, y + 260, txt5 + whole(best), 1, kBestInk, kBestShadow, cjk ? 2 : 5);
    shadowed(d, f, x, y + 320, txt6 + whole(earn), 1, kCoinInk, kCoinShadow, cjk ? 2 : 5);
  }
  if (world().count<cha_pl>() > 0) destroy();
}

}  // namespace zv
