/*
 * A script driven by `mode`: create() sets up the run, and step() executes one case a frame, which
 * spawns the next objects, then moves on once a count of live objects falls to zero. `ttt` times
 * the pauses and is set back to 0 before a case that uses it. The upgrade levels are on loan from
 * create() until finish(), which puts them back and leaves for the home room. tips_finger runs on
 * its own and does not hold up the script.
 */
#include "menus/tutorial.h"

#include <cmath>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/widget_depth.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_gate.h"
#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "core/text_draw.h"
#include "effects/debris_bursts.h"
#include "effects/shine.h"
#include "enemies/bat_swarm.h"
#include "enemies/bats.h"
#include "enemies/bee.h"
#include "enemies/laser_pair.h"
#include "enemies/monster_roster.h"
#include "enemies/rocks.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/guided_tips.h"
#include "player/coins.h"
#include "player/plane.h"
#include "player/power_ups.h"
#include "platform/device_facts.h"

namespace zv {

namespace {

constexpr double kPlaneHp = 10000000;
constexpr double kMessageLife = 90;

const char* const kFightMusic = "sd_bgm_fight";

// Whole number 0..n as a real.
double whole(World& w, long n) { return static_cast<double>(w.rng().irandom(n)); }

// A random spin of up to `most` degrees a frame either way.
double spin(World& w, double most) {
  Random& r = w.rng();
  return r.irandom(1) == 0 ? r.random(most) : -r.random(most);
}

void add_rock(World& w, double x, double y, bool large, double speed, double turn) {
  enemy_rock* rock = w.create<enemy_rock>(x, y);
  // whole() includes its upper end, so the picture count less one keeps the index within 0 to
  // count - 1.
  rock->set_picture(large, static_cast<int>(whole(w, (large ? kLargeRockPictures : kSmallRockPictures) - 1)));
  rock->set_vspeed(speed);
  rock->agl = turn;
  if (large) rock->hp = 20;
}

buff_pl* add_power_up(World& w, double x, double y, double kind, double frame) {
  buff_pl* b = w.create<buff_pl>(x, y);
  b->set_field("mode", kind);
  b->image_index = frame;
  b->set_speed(0);
  b->spd = 4;
  return b;
}

}  // namespace

void sp_ach_new(Game&) {}

void trg_new::create() {
  Game& g = game();
  GameState& s = gs();
  World& w = world();
  apply_screen_layout(s, w, g.device_display_width(), g.device_display_height());
  screen_fade_in(w);

  ttt = t_rock = mode = 0;
  s.shake = s.bsmd = s.bomb = s.double_ = s.combo = 0;
  s.level = 10;
  // Long power-up weapons and a strong bomb for the tutorial only: never written, and the
  // levels bought before (a tutorial started from the command line) come back after it.
  level_1_before = s.upgrade_level[1];
  // Both levels are read before the loans overwrite them; in the other order finish() would put
  // back 100 and 30.
  level_5_before = s.upgrade_level[5];
  s.upgrade_level[1] = 100;
  s.upgrade_level[5] = 30;
  s.up = s.pause = s.earn = s.score = s.re = s.re_time = 0;

  message(0, 200, 0, kMessageLife);

  if (cha_pl* plane = w.create<cha_pl>(kRoomCentre, 900)) plane->hp = kPlaneHp;
  w.create<tips_finger>(kRoomCentre, 800);

  // The title music of the boot screen gives way to the fight music.
  for (const char* track : kMusicTracks)
    if (track != std::string(kFightMusic) && sound().playing(track)) sound().set_gain(track, 0, 500);
  // The track is started only when it is not playing yet, so music already under way is not begun
  // again; the gain is raised in either case.
  if (!sound().playing(kFightMusic)) sound().start_music(kFightMusic, 0);
  sound().set_gain(kFightMusic, 1, 3000);

  sp_ach_new(g);
}

// The scale is worked out first because the wrapping depends on it. The new words are returned so
// that a caller can build on them, as step 8 does for its debris.
trg_words_new* trg_new::message(int key, double y, double rise, double life) {
  World& w = world();
  trg_words_new* m = w.create<trg_words_new>(kRoomCentre, y);
  const std::string k = "text" + std::to_string(key);
  const TextBox& box = text_box("trg_new", k);
  const int f = tutorial_font(gs().txt, font());
  m->scale = wrapped_scale(w.draw(), text(k), f, box);
  m->word = wrapped_text(w.draw(), text(k), f, box, m->scale);
  m->spd = rise;
  m->ttt = life;
  return m;
}

// Coins are scattered over 640 units from the left edge and from 0 to `depth` above the top, so a
// greater depth stretches the rain out in time.
void trg_new::coin_rain(int n0, int n1, int n2, double depth) {
  World& w = world();
  const GameState& s = gs();
  auto x = [&] { return s.edge_l + whole(w, 640); };
  auto y = [&] { return -whole(w, static_cast<long>(depth)); };
  for (int i = 0; i < n0; ++i) w.create<coin>(x(), y());
  for (int i = 0; i < n1; ++i) w.create<coin1>(x(), y());
  for (int i = 0; i < n2; ++i) w.create<coin2>(x(), y());
}

void trg_new::step() {
  World& w = world();
  const GameState& s = gs();
  // Background rocks stop at step 7 because step 8 waits until no enemy_rock is left, and stray
  // newcomers would hold it up.
  if (mode < 7) background_rocks();
  // `mode` is a real, so it is rounded for the switch. A case that changes it takes effect on the
  // next step, never in the same one.
  const int step_now = static_cast<int>(std::lround(mode));
  switch (step_now) {
    case 0:
      ttt += 1;
      if (approx_ge(ttt, 90)) {
        message(1, 500, 0.5, kMessageLife);
        coin_rain(50, 35, 20, 800);
        mode = 1;
        ttt = 0;
      }
      break;
    case 1:
      // The three kinds are counted together, 105 coins from the rain of step 0, and the script
      // moves on however they went.
      if (w.count<coin>() + w.count<coin1>() + w.count<coin2>() == 0) {
        message(2, 500, 0.5, kMessageLife);
        add_power_up(w, kRoomCentre, -300, 12, 9);
        mode = 2;
      }
      break;
    case 2:
      if (w.count<buff_pl>() == 0) {
        message(3, 500, 0.5, kMessageLife);
        wave();
        mode = 3;
      }
      break;
    case 3:
      ttt += 1;
      // The counter rises by exactly 1, so each of these values is met once. The 60 frames between
      // the second swarm and the end of the step matter, since step 4 takes a count of zero as
      // cleared.
      if (approx_eq(ttt, 180) || approx_eq(ttt, 270)) w.create<trg_bat>(s.edge_l + 50 + w.rng().random(440), 0);
      if (approx_ge(ttt, 330)) {
        ttt = 0;
        mode = 4;
      }
      break;
    case 4:
      // Either kind of bat gone is enough.
      if (w.count<pl_bat>() == 0 || w.count<pl_bat_2>() == 0) {
        // `ttt` advances only in frames where the condition holds: the text comes at 20 and the
        // crossbow at 90, which leaves 70 frames to read it. Steps 5 and 6 wait in the same way.
        ttt += 1;
        if (approx_eq(ttt, 20)) message(4, 500, 0.5, kMessageLife);
        if (approx_ge(ttt, 90)) {
          w.create<pl_crossbow>(kRoomCentre, -100);
          mode = 5;
          ttt = 0;
        }
      }
      break;
    case 5:
      if (w.count<pl_crossbow>() == 0) {
        ttt += 1;
        if (approx_eq(ttt, 20)) message(5, 500, 0.5, kMessageLife);
        if (approx_ge(ttt, 90)) {
          w.create<pl_bee>(kRoomCentre - 300, -100);
          mode = 6;
          ttt = 0;
        }
      }
      break;
    case 6:
      if (w.count<pl_bee>() == 0) {
        ttt += 1;
        if (approx_ge(ttt, 60)) {
          message(6, 500, 0.5, kMessageLife);
          if (w.count<pl_laser>() == 0) laser_pair();
          mode = 7;
          ttt = 0;
        }
      }
      break;
    case 7:
      if (w.count<pl_laser>() == 0) {
        message(7, 500, 0.5, kMessageLife);
        add_power_up(w, kRoomCentre, 0, 2, 2);
        // The rocks are created before `mode` becomes 8, so the count tested there cannot be zero
        // before the shower has come.
        rock_shower();
        mode = 8;
        ttt = 0;
      }
      break;
    case 8:
      if (w.count<enemy_rock>() == 0) {
        ttt += 1;
        if (approx_ge(ttt, 30)) {
          if (cha_pl* plane = w.first<cha_pl>()) plane->mode_t = 30;
          coin_rain(20, 15, 10, 600);
          sound().play(snd::confirm);
          sound().set_gain(kFightMusic, 0, 9000);
          sp_ptc_debris(*message(8, 300, 0.5, 250), 40, kYellow, kOrange, kRed, 25);
          mode = 9;
          ttt = 0;
        }
      }
      break;
    case 9:
      // The closing line counts here as well, and its life of 250 against 90 for the others keeps
      // the screen up long enough to read it.
      if (w.count<trg_words_new>() == 0 && w.count<enemy_rock>() == 0 &&
          w.count<coin>() + w.count<coin1>() + w.count<coin2>() == 0) {
        ttt += 1;
        if (approx_ge(ttt, 30)) finish();
      }
      break;
    default: break;
  }
}

void trg_new::wave() {
  World& w = world();
  const double c = kRoomCentre;
  struct Place {
    bool fly;
    double dx, y;
  };
  // All start above the screen with the same vspeed of 5, so height sets the order of arrival:
  // while that speed holds, the rows at -200 and -300 come 20 frames apart.
  static const Place kWave[] = {
      {false, -180, -200}, {false, 180, -200}, {false, 120, -350}, {false, -120, -350}, {true, -240, -450},
      {false, -180, -300}, {false, 180, -300}, {false, 120, -350}, {false, -120, -350}, {true, 240, -450},
  };
  for (const Place& p : kWave) {
    roster_monster* m = p.fly ? static_cast<roster_monster*>(w.create<pl_fly>(c + p.dx, p.y))
                              : static_cast<roster_monster*>(w.create<pl_baby>(c + p.dx, p.y));
    m->set_vspeed(5);
    if (p.fly) m->ttt = 120 + whole(w, 30);
  }
}

void trg_new::laser_pair() {
  World& w = world();
  pl_laser* left = w.create<pl_laser>(kRoomCentre - 320, -30);
  // The negative scale mirrors the left laser to face the right one.
  left->image_xscale = -5;
  left->image_yscale = 5;
  enemy_blt7* beam = w.create<enemy_blt7>(kRoomCentre - 265, -30);
  // The beam is tied to the left laser by id, so that laser has to exist first.
  beam->ins_l = left->id();
  w.create<pl_laser>(kRoomCentre + 320, -30);
}

void trg_new::rock_shower() {
  World& w = world();
  const GameState& s = gs();
  Random& r = w.rng();
  // Speeds are 2 or 3 for large rocks and 3 or 4 for small ones. From 600 to 1000 above the top,
  // the earliest needs about 150 frames to reach y 0 and the latest about 500.
  for (int i = 0; i < 5; ++i)
    add_rock(w, s.edge_l + r.random(640), -600 - r.random(400), true, 2 + whole(w, 1), spin(w, 0.2));
  for (int i = 0; i < 20; ++i)
    add_rock(w, s.edge_l + r.random(640), -600 - r.random(400), false, 3 + whole(w, 1), spin(w, 4));
}

void trg_new::background_rocks() {
  World& w = world();
  const GameState& s = gs();
  Random& r = w.rng();
  t_rock -= 1;
  // Once the pause has run out, each step has a 1 in 100 chance, so a rock comes after another 100
  // steps on average.
  if (t_rock > 0 || r.irandom(99) != 0) return;
  const bool left = r.irandom(1) == 0;
  // Rocks keep to strips 150 wide along either edge, which leaves the middle to the lesson.
  const double x = left ? s.edge_l + r.random(150) : s.edge_r - r.random(150);
  // One rock in three is large, and it earns a longer pause: 400 to 600 steps against 120 to 240.
  if (r.irandom(2) == 0) {
    add_rock(w, x, -140, true, 2 + whole(w, 1), spin(w, 0.2));
    t_rock = 400 + whole(w, 200);
  } else {
    add_rock(w, x, -40, false, 4 + whole(w, 3), spin(w, 4));
    t_rock = 120 + whole(w, 120);
  }
}

void trg_new::finish() {
  GameState& s = gs();
  World& w = world();
  w.goto_room(room_home);
  s.upgrade_level[1] = level_1_before;
  s.upgrade_level[5] = level_5_before;
  // The lent levels are already back in the state here, and only the gold is named for saving.
  save_fields({&s.gold});
  s.score = 0;
  w.create<trg_tips>(0, 0)->persistent = true;
  // A desktop player learns the mouse here; the keys come next, on the home screen.
  Game& g = game();
  // With no device facts at all the player counts as a desktop one.
  g.controls_due = !g.device || g.device->desktop();
  mode = kTutorialLastStep + 1;  // nothing more happens before the screen changes
}

void tips_finger::create() {
  depth = ui_depth(-46);
  sprite = world().sprites().id_of("s_tips_finger");
  image_speed = 0;
  image_xscale = image_yscale = 5;
  set_speed(10);
  set_direction(180);
  ttt = -1;
}

void tips_finger::step() {
  // Turning 5 degrees a step closes the circle in 72 steps; at speed 10 its radius is about 115.
  set_direction(direction() + 5);
  if (approx_eq(ttt, -1)) {
    if (world().input().any_pressed()) ttt = 30;
    return;
  }
  ttt -= 1;
  // The fade begins the step after the press, at 29/30, and the finger goes when the count reaches
  // 0.
  image_alpha = ttt / 30;
  if (ttt <= 0) destroy();
}

}  // namespace zv
