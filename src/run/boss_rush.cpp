/*
 * Runs the rush from one controller whose draw() does the per-frame work, clocks included.
 * boss_sequence() moves through three phases: `start` counts down to a spawn, `boss_t` times the
 * fight while a boss_mother exists, and `ttt` counts the break once none is left. The end of the
 * break refills `start`, which closes the loop. Power-ups and rocks have timers of their own and
 * do not wait for any phase.
 */
#include "run/boss_rush.h"

#include "bosses/boss_base.h"
#include "bosses/boss_encounter.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "core/widget_depth.h"
#include "effects/shine.h"
#include "effects/space_background.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "platform/services.h"
#include "run/run_steps.h"
#include "run/score_hud.h"

namespace zv {

namespace {

constexpr double kRushDepth = ui_depth(-40);  // the display sits above the playfield's objects, as in a normal run
constexpr double kRushLogoY = 500;  // every name logo, the falling-blocks boss's too
constexpr double kLeadInShadow = 20;

void cross_fade_background(World& w) {
  w.each<ptc_bg>([](ptc_bg& bg) { bg.ttt = 30; });
}

}  // namespace

void trg_bsmd::create() {
  Game& g = game();
  GameState& s = gs();
  World& w = world();
  depth = kRushDepth;
  if (g.services && g.services->adverts) g.services->adverts->load();
  apply_screen_layout(s, w, g.device_display_width(), g.device_display_height());
  screen_fade_in(w);
  cross_fade_background(w);

  s.bsmd = 1;
  s.shake = s.bomb = s.double_ = s.pause = s.earn = s.re = s.free_re = 0;
  s.update_coin_rate();
  t_rock = w.rng().irandom(150);
  s.score = 0;
  s.re_time = 0;
  s.goto_ = 1;
  create_run_objects(g);
  start = kRushFirstIntro;
  ttt = 0;
  buff_t = kRushFirstPowerUps;
  boss_t = 0;
  s.combo = 0;
  delete_boss_screenshots(g);
}

void trg_bsmd::draw() {
  GameState& s = gs();
  boss_sequence();
  power_ups();
  resume_lead_in(game(), kLeadInShadow);
  run_down_double(s);
  draw_score_alone(game());
  decay_score_pulse(s);
  apply_screen_shake(s, world());
  release_rocks(game(), t_rock, kRushLargeRockHp);
  death_hand_off(game());
}

void trg_bsmd::boss_sequence() {
  const int boss = boss_number(gs().boss);
  if (start > 0) {
    start -= 1;
    // The logos come 30 frames into the first countdown (120 to 90) and 60 into the later ones
    // (150 to 90), so either way 90 frames remain before the boss.
    if (approx_eq(start, kRushLogoAt)) announce_boss(game(), boss, kRushLogoY);
    if (start <= 0) {
      const BossFacts& b = boss_facts(boss);
      spawn(game(), b.type, kRoomCentre, -50);
      t_bonus = b.t_bonus;
      // The bar loses 150 in all over the bonus time: a t_bonus of 600 gives 0.25 a frame.
      t_max = 150 / t_bonus;
    }
    return;
  }
  if (!world().first<boss_mother>()) {
    between_bosses();
    return;
  }
  boss_t += 1;
  draw_boss_time_bar(world(), boss_t, t_bonus, t_max);
}

void trg_bsmd::between_bosses() {
  GameState& s = gs();
  ttt += 1;
  // The rating needs the beaten boss's number and fight time, so s.boss and boss_t must stay
  // untouched until the break ends at 180.
  if (approx_eq(ttt, kRushRatingAt)) boss_clear_reward(game(), boss_number(s.boss), boss_t, t_bonus);
  if (ttt >= kRushNextAt) {
    start = kRushNextIntro;
    boss_t = 0;
    ttt = 0;
    s.level += kRushLevelStep;
    cross_fade_background(world());
    s.boss = next_boss(s.boss);
  }
}

void trg_bsmd::power_ups() {
  buff_t -= 1;
  if (buff_t > 0) return;
  buff_t = kPowerUpTrioPeriod;
  release_power_up_trio(game());
}

}  // namespace zv
