/*
 * Turns one draw call a frame into the phases of a boss fight: a countdown first, then, depending
 * on whether a boss_mother exists in the world, the running fight or its wind-up. The boss's table
 * row gives the bonus time, which sets the bar's speed and the rating limits alike. The fight time
 * goes to the reward by reference, so posts, panel, rating and record work with one and the same
 * number. The free functions keep no counters; those live in the caller.
 */
#include "bosses/boss_encounter.h"

#include <cmath>

#include "bosses/boss_base.h"
#include "bosses/boss_clear_panel.h"
#include "core/music_controller.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "core/widget_depth.h"
#include "effects/space_background.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/achievements.h"

namespace zv {

namespace {

const BossFacts kBosses[8] = {
    {"boss_1", "s_ui_logo_boss_gun", 500, 600},        {"boss_2", "s_ui_logo_boss_queen", 500, 600},
    {"boss_3", "s_ui_logo_boss_saw", 500, 900},        {"boss_4", "s_ui_logo_boss_laser", 500, 600},
    {"boss_5", "s_ui_logo_boss_mothership", 500, 900}, {"boss_6", "s_ui_logo_boss_tetris", 300, 2400},
    {"boss_7", "s_ui_logo_boss_fighter", 500, 1050},   {"boss_8", "s_ui_logo_boss_music", 500, 1050},
};

constexpr Color kTrack{70, 70, 70}, kBarGold{253, 211, 0}, kBarOrange{215, 129, 27}, kBarRed{193, 53, 51};
constexpr double kLogoLife = 90;

void start_music(Game& g, double mode, double delay) {
  if (!approx_eq(g.gs.sound, 1)) return;
  auto* bgm = g.world->create<trg_bgm>(0, 0);
  bgm->mode = mode;
  bgm->ttt = delay;
}

}  // namespace

const BossFacts& boss_facts(int boss) { return kBosses[(boss >= 1 && boss <= 8) ? boss - 1 : 0]; }

// The limits are strict: with a bonus time of 600, a time of 599.9 earns three stars, 600 two, 900
// one and 1200 none. The last case has a null picture, which a caller must test before a sprite
// lookup.
BossRating rate_boss_fight(double t, double t_bonus) {
  if (t < t_bonus) return {3, "s_ui_rating3", "x 50%", 750};
  if (t < 1.5 * t_bonus) return {2, "s_ui_rating2", "x 20%", 600};
  if (t < 2 * t_bonus) return {1, "s_ui_rating1", "x 10%", 550};
  return {0, nullptr, "", 500};
}

// A damaged save may hold anything here; whatever is not 1..7 starts the cycle again.
int next_boss(double boss) {
  const double b = std::floor(boss);
  return (b >= 0 && b < 8) ? static_cast<int>(b) + 1 : 1;
}

// Steps one back and lets next_boss do the range check: 5 gives next_boss(4), which is 5, while 0
// and 9 both end at 1.
int boss_number(double boss) { return next_boss(boss - 1); }

int trg_boss::boss() const { return boss_number(gs().boss); }

void trg_boss::create() {
  depth = ui_depth(-40);  // its time bar is part of the heads-up display
  GameState& s = gs();
  s.combo = 0;
  start_music(game(), 2, 110);
  s.boss = next_boss(s.boss);
}

void trg_boss::draw() {
  if (start > 0) intro();
  else if (!world().first<boss_mother>()) aftermath();
  else fight();
}

void trg_boss::intro() {
  start -= 1;
  const BossFacts& b = boss_facts(boss());
  if (approx_eq(start, 120)) announce_boss(game(), boss(), b.logo_y);
  if (start <= 0) {
    spawn(game(), b.type, kRoomCentre, -50);
    t_bonus = b.t_bonus;
    // With a bonus time of 600 this is 0.25 pixels a frame, so half of the 300-pixel bar is gone
    // when the bonus time is reached.
    t_max = 150 / t_bonus;
  }
}

void trg_boss::aftermath() {
  ttt += 1;
  if (approx_eq(ttt, 30)) boss_clear_reward(game(), boss(), boss_t, t_bonus);
  if (ttt >= 180) {
    destroy();
    world().each<ptc_bg>([](ptc_bg& bg) { bg.ttt = 30; });
    start_music(game(), 1, 0);
  }
}

void trg_boss::fight() {
  boss_t += 1;
  draw_boss_time_bar(world(), boss_t, t_bonus, t_max);
  buff_t -= 1;
  if (buff_t > 0) return;
  buff_t = kPowerUpTrioPeriod;
  release_power_up_trio(game());
}

void announce_boss(Game& g, int boss, double logo_y) {
  World& w = *g.world;
  if (Instance* logo = spawn(g, "ui_tip_game", kRoomCentre, logo_y, {{"ttt", kLogoLife}}))
    logo->sprite = w.sprites().id_of(boss_facts(boss).logo);
  if (Instance* stage = spawn(g, "ui_tip_game", kRoomCentre, 410, {{"ttt", kLogoLife}}))
    stage->sprite = w.sprites().id_of("s_ui_logo_boss_stage");
  g.sound.play(snd::boss_intro);
}

void release_power_up_trio(Game& g) {
  Random& r = g.world->rng();
  for (double dx : {-200.0, 0.0, 200.0}) {
    const double m = 10 + static_cast<double>(r.irandom(8));
    spawn(g, "buff_pl", kRoomCentre + dx, 0, {{"mode", m}, {"image_index", m - 3}, {"speed", 0}, {"spd", 4}});
  }
}

void boss_clear_reward(Game& g, int b, double& boss_t, double t_bonus) {
  GameState& s = g.gs;
  World& w = *g.world;
  s.font_t = 1.6;
  // The fraction cannot cost a star at the table's whole bonus times: 599 stays below 600.
  boss_t += w.rng().random(1);
  s.combo = 0;
  const double t = boss_t;
  post_boss_defeat(g, b, t);
  auto* panel = w.create<ui_rating>(kRoomCentre, 300);
  panel->time = t;
  const BossRating r = rate_boss_fight(t, t_bonus);
  if (r.picture) panel->sprite = w.sprites().id_of(r.picture);
  panel->bonus = r.bonus;
  s.score += r.score;
  if (r.stars == 3) {
    // Bosses 1 to 8 use slots 17 to 24. This must stay a reference into the game state, because
    // the save is handed its address together with that state.
    double& key = s.avt_lock[static_cast<size_t>(16 + b)];
    if (approx_eq(key, 0)) {
      key = 1;
      s.new_avt = b;
      panel->unlock = 1;
    }
    key = 1;
    if (g.save) g.save->write(s, {&key});
  }
  double& best = s.boss_best[static_cast<size_t>(b)];
  if (t < best) {
    best = t;
    if (g.save) g.save->write(s, {&best});
  }
  panel->best = best;
}

void draw_boss_time_bar(World& w, double boss_t, double t_bonus, double t_max) {
  Draw& d = w.draw();
  const SpriteBank& bank = w.sprites();
  const double c = kRoomCentre;
  struct Marker {
    const char* name;
    double x;
  } const markers[] = {{"s_ui_mini_star0", c}, {"s_ui_mini_star1", c - 75}, {"s_ui_mini_star2", c - 150}};
  for (const Marker& m : markers)
    if (const Sprite* sp = bank.find(m.name)) d.sprite(*sp, m.x, 75, SpriteDraw{});
  d.rect(c - 150, 90, c + 150, 93, kTrack, 1, false);
  if (!(boss_t < 2 * t_bonus)) return;
  const Color colour = boss_t < t_bonus ? kBarGold : (boss_t < 1.5 * t_bonus ? kBarOrange : kBarRed);
  // The right end moves left past the star markers: with a bonus time of 600 it stands at the
  // centre on frame 600, 75 pixels further left on 900 and at the left end on 1200, the same
  // limits the rating uses.
  d.rect(c - 150, 90, c + 150 - boss_t * t_max, 93, colour, 1, false);
}

}  // namespace zv
