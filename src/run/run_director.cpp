/*
 * Runs a normal game from one controller object: create resets the run's state and spawns its
 * objects, then draw advances the run once per frame. Two counters pace it: ttt falls through a
 * stage and its value picks the frames on which monsters are released, while buff_t rises towards
 * the next power-up. A boss encounter counts as running while a trg_boss instance exists, and both
 * counters stand still for that long. The stage number up and the level derived from it live in
 * GameState, so the spawn rules read them from there.
 */
#include "run/run_director.h"

#include <algorithm>
#include <cmath>

#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "core/widget_depth.h"
#include "effects/shine.h"
#include "effects/space_background.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "platform/services.h"
#include "run/run_steps.h"
#include "run/score_hud.h"

namespace zv {

namespace {

constexpr double kDirectorDepth = ui_depth(-40);  // the display sits above the playfield's objects
constexpr double kLeadInShadow = 15;
constexpr double kLargeRockHp = 20;

const char* const kFullSet[8] = {"pl_skull3", "pl_devil", "pl_skull2", "pl_skull",
                                 "pl_crossbow", "pl_demon", "pl_dragon", "pl_bee"};

// The counters are doubles, so they are rounded to whole numbers before the remainder tests
// compare them exactly.
long as_long(double v) { return std::lround(v); }

// v mod m for whole numbers, never negative.
long mod(long v, long m) {
  long r = v % m;
  return r < 0 ? r + m : r;
}

// Types of other subjects, looked up once per install of the type table.
const NamedType kBossEncounter("trg_boss"), kWorm("pl_worm"), kLaser("pl_laser"), kFly("pl_fly"),
    kBaby("pl_baby");

// One of the full set, without the type named `without` (may be null).
const char* pick_from_full_set(Random& r, const char* without) {
  // Draws again until the pick differs from the excluded name. At most one of the eight can match,
  // so the loop ends; comparing as std::string tests the text, not the pointer.
  for (;;) {
    const char* pick = kFullSet[r.irandom(7)];
    if (!without || std::string(pick) != without) return pick;
  }
}

}  // namespace

// Stage 5 gives level 5, stage 20 gives 10, and from stage 180 on the cap of 30 holds.
// monster_spawns relies on that cap: its divisors shrink with the level and must stay above the
// remainders they are compared with.
double level_for_stage(double up) { return std::min(30.0, std::floor(std::sqrt(5 * up))); }

void top_band(World& w, double& x, double& y) {
  x = kRoomCentre - 250 + w.rng().random(500);
  y = w.rng().random(-100);
}

void trg_game::create() {
  Game& g = game();
  GameState& s = gs();
  depth = kDirectorDepth;
  if (g.services) g.services->adverts->load();
  apply_screen_layout(s, world(), g.device_display_width(), g.device_display_height());
  screen_fade_in(world());
  world().each<ptc_bg>([](ptc_bg& bg) { bg.ttt = 30; });

  Random& r = world().rng();
  buff_t = 450;
  s.shake = 0;
  s.bsmd = 0;
  s.bomb = 0;
  t_rock = 60 + r.irandom(60);
  s.double_ = 0;
  s.combo = 0;
  s.pause = 0;
  s.re = 0;
  s.free_re = 0;
  s.earn = 0;
  s.update_coin_rate();
  s.score = 0;
  mode = r.irandom(8);
  s.re_time = 0;
  ttt = 299;
  s.goto_ = 1;

  create_run_objects(g);
  delete_boss_screenshots(g);

  txt0 = text("text0");
  txt1 = text("text1");
}

void trg_game::draw() {
  GameState& s = gs();
  // Asked once, so the display and the spawns of this frame agree; an encounter that stage_clock
  // starts further down shows from the next frame.
  const bool boss = any_exists(world(), kBossEncounter);
  resume_lead_in(game(), kLeadInShadow);
  run_down_double(s);
  draw_score_display(game(), boss, txt0, txt1);
  apply_screen_shake(s, world());
  decay_score_pulse(s);
  release_rocks(game(), t_rock, kLargeRockHp);
  if (!boss) {
    power_ups();
    monster_spawns();
  }
  stage_clock();
  death_hand_off(game());
  if (game().options.dev && world().key(Key::space).pressed) world().restart_room();
}

void trg_game::power_ups() {
  // Counting from the 450 set in create, the first release comes on the 151st call, later ones
  // after 600 more counts.
  if (approx_eq(buff_t, 600)) {
    buff_t = 0;
    Random& r = world().rng();
    double m = 10 + r.irandom(8);
    spawn(game(), "buff_pl", kRoomCentre - 250 + r.random(500), 0,
          {{"mode", m}, {"image_index", m - 3}, {"speed", 0}, {"spd", 4}});
  } else {
    buff_t += 1;
  }
}

void trg_game::monster_spawns() {
  World& w = world();
  Random& r = w.rng();
  const GameState& s = gs();
  const long t = as_long(ttt);
  const long L = as_long(s.level);
  double x, y;
  if (mod(t, 500) == 50 && mod(as_long(s.up), 5) == 3) {
    spawn(game(), "pl_thief", r.irandom(1) == 0 ? s.edge_l - 50 : s.edge_l + 690, 200 + r.irandom(100));
  }
  if (mod(t, 301 - 2 * L) == 156) spawn(game(), "trg_bat", s.edge_l + 50 + r.random(440), 0);
  // At level 0 this comes round every 51 frames, at level 30 every 21. The group is 1 at level 0
  // and 1 to 6 at level 30.
  if (mod(t, 51 - L) == 15) {
    long group = static_cast<long>(std::floor(1 + r.random(0.5 + s.level / 6)));
    for (long i = 0; i < group; ++i) {
      top_band(w, x, y);
      spawn(game(), "pl_baby", x, y);
    }
  }
  if (mod(t, 121 - L) == 60) {
    top_band(w, x, y);
    spawn(game(), "pl_fly", x, y);
  }
  // A clock reset to 500 passes 498 once. The first stage and those opened by a boss start at 299,
  // so they have no wave.
  if (mod(t, 500) == 498) wave();
}

void trg_game::wave() {
  World& w = world();
  Random& r = w.rng();
  Game& g = game();
  const int m = static_cast<int>(mode);
  double x, y;
  // An extra monster from the mode's set, from level 9 on.
  if (r.random(gs().level) > 8) {
    // Modes 5 and 6 bring the dragon or the bee themselves, so the extra monster is never a second
    // one of the same type.
    const char* without = (m == 5) ? "pl_dragon" : (m == 6 || m == 8) ? "pl_bee" : nullptr;
    top_band(w, x, y);
    spawn(g, pick_from_full_set(r, without), x, y);
  }
  switch (m) {
    case 0: top_band(w, x, y); spawn(g, "pl_devil", x, y); break;
    case 1: {
      const char* skull = r.choose({"pl_skull3", "pl_skull", "pl_skull2"});
      spawn(g, skull, kRoomCentre - 200 + r.random(400), r.random(-100));
      break;
    }
    case 2: top_band(w, x, y); spawn(g, "trg_rocket", x, y); break;
    case 3: top_band(w, x, y); spawn(g, "pl_crossbow", x, y); break;
    case 4: top_band(w, x, y); spawn(g, "pl_demon", x, y); break;
    case 5: top_band(w, x, y); spawn(g, "pl_dragon", x, y); break;
    case 6: top_band(w, x, y); spawn(g, "pl_bee", x, 0); break;
    case 7:
      top_band(w, x, y);
      // One worm at a time: while one exists, the wave falls back to any of the full set.
      if (!any_exists(w, kWorm)) spawn(g, "pl_worm", x, -200);
      else spawn(g, pick_from_full_set(r, nullptr), x, y);
      break;
    case 8:
      // The two lasers and enemy_blt7 come as one set, and none is added while a laser exists. The
      // left laser is spawned first because enemy_blt7 is given its id, or 0 if that spawn
      // returned null.
      if (!any_exists(w, kLaser)) {
        Instance* left = spawn(g, "pl_laser", kRoomCentre - 320, -30, {{"image_xscale", -5}, {"image_yscale", 5}});
        spawn(g, "enemy_blt7", kRoomCentre - 265, -30,
              {{"ins_l", left ? static_cast<double>(left->id()) : 0}});
        spawn(g, "pl_laser", kRoomCentre + 320, -30);
      } else {
        top_band(w, x, y);
        spawn(g, r.choose({"pl_skull3", "pl_devil", "pl_skull", "pl_crossbow", "pl_demon", "pl_dragon"}), x, y);
      }
      break;
    default: break;
  }
}

void trg_game::stage_clock() {
  GameState& s = gs();
  if (ttt <= 0) {
    ttt = 500;
    mode = world().rng().irandom(8);
    s.up += 1;
    if (mod(as_long(s.up), 5) == 0) {
      spawn(game(), "trg_boss", 0, 0);
      // The clock waits at 299 until the encounter is over, and buff_t then needs 200 more counts
      // before a power-up.
      ttt = 299;
      buff_t = 400;
    }
    if (s.level < 30) s.level = level_for_stage(s.up);
    return;
  }
  if (any_exists(world(), kBossEncounter)) return;
  ttt -= 1;
  // With no fly and no baby left, a fly enters at once, in addition to the timed ones.
  if (!any_exists(world(), kFly) && !any_exists(world(), kBaby)) {
    double x, y;
    top_band(world(), x, y);
    spawn(game(), "pl_fly", x, y);
  }
}

}  // namespace zv
