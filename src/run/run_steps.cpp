/*
 * Holds the set-up and per-frame steps that run controllers call, keeping their progress in
 * GameState counters and in the caller's t_rock. Each step moves its counter by one per call, so
 * it must be called once a frame. The counters act when they run out: pause restores speed and
 * sound, t_rock permits a rock, and re_time leads to the revive offer or the end of the run.
 */
#include "run/run_steps.h"

#include <cmath>
#include <string>

#include "core/game.h"
#include "core/music_controller.h"
#include "core/photo_files.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "platform/data_dir.h"
#include "run/revive_offer.h"

namespace zv {

void create_run_objects(Game& g) {
  spawn(g, "cha_pl", kRoomCentre, 900);
  spawn(g, "ui_life", kRoomCentre - 280, 100);
  spawn(g, "bt_pause", kRoomCentre + 280, 50);
  g.world->create<trg_bgm>(0, 0);
}

void delete_boss_screenshots(Game& g) {
  remove_file(g.data_path(kOddBossPhoto));
  remove_file(g.data_path(kEvenBossPhoto));
}

void resume_lead_in(Game& g, double shadow_drop) {
  GameState& s = g.gs;
  World& w = *g.world;
  if (s.pause <= 0) return;
  s.pause -= 1;
  const bool cjk = s.language == 1;
  TextStyle st;
  st.font = g.font;
  st.xscale = st.yscale = 7;
  // Each number stays for seven frames: 20 left shows 3, 14 left shows 2. The tolerance keeps a
  // quotient a hair above 2 from rounding up to 3.
  std::string n = std::to_string(static_cast<long>(std::ceil(s.pause / 7 - kTolerance)));
  st.color = Color{128, 128, 128};
  w.draw().text(kRoomCentre, 600 + (cjk ? 10 : shadow_drop), n, st);
  st.color = kWhite;
  w.draw().text(kRoomCentre, 600, n, st);
  if (s.pause <= 0) {
    s.pause = 0;
    w.room_speed = 30;
    if (s.sound == 1) g.sound.resume_all();
  }
}

void release_rocks(Game& g, double& t_rock, double large_hp) {
  t_rock -= 1;
  if (t_rock > 0) return;
  Random& r = g.world->rng();
  // Once the timer has run out, each frame has a 1 in 300 chance, so the gap varies beyond the
  // minimum wait set below.
  if (!(r.random(300) < 1)) return;
  const GameState& s = g.gs;
  double x = r.irandom(1) == 0 ? s.edge_l + r.random(150) : s.edge_r - r.random(150);
  if (r.irandom(2) == 0) {
    double spin = r.irandom(1) == 0 ? r.random(0.2) : -r.random(0.2);
    spawn(g, "enemy_rock", x, -140,
          {{"large", 1}, {"picture", static_cast<double>(r.irandom(2))}, {"vspeed", 2.0 + r.irandom(1)},
           {"hp", large_hp}, {"agl", spin}});
    t_rock = 400 + r.irandom(200);
  } else {
    double spin = r.irandom(1) == 0 ? r.random(4) : -r.random(4);
    spawn(g, "enemy_rock", x, -40,
          {{"large", 0}, {"picture", static_cast<double>(r.irandom(6))}, {"vspeed", 4.0 + r.irandom(3)},
           {"agl", spin}});
    t_rock = 120 + r.irandom(120);
  }
}

void death_hand_off(Game& g) {
  GameState& s = g.gs;
  if (s.re_time > 1) s.re_time -= 1;
  if (!approx_eq(s.re_time, 1)) return;
  // Zero is the idle value; clearing it here makes the hand-off happen once per death.
  s.re_time = 0;
  if (s.re < 1) {
    open_revive_offer(g);
    return;
  }
  // A death after the revive ends the run: the coins of the run are kept.
  g.world->goto_room(room_over);
  if (g.save) g.save->write(s, {&s.gold});
}

void save_run_on_quit(Game& g) {
  if (!g.world || !g.save) return;
  // Only the two rooms in which a run is played write a checkpoint.
  const int r = g.world->room();
  if (r == room_game || r == room_bsmd) g.save->write(g.gs, {&g.gs.gold});
}

}  // namespace zv
