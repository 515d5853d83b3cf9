/*
 * Runs the queen, who strafes, stops to spray balls downward and launches circling saws. Her step
 * advances two independent counters, ttt1 for saws and ttt2 for the spray, so a saw can leave in
 * the middle of a spray. Balls slow down to a drift and burst on contact with a bullet or blast.
 * Saws circle for a set time, then fly straight out, leaving fading shadows behind. Balls and saws
 * do most of their work in draw, so it advances once per drawn frame.
 */
#include "bosses/queen_boss.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "enemies/bee.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/bullets.h"

namespace zv {

namespace {

constexpr Color kTint{60, 255, 210};
constexpr double kReach = 150;
constexpr double kSprayY = 157;   // the spray's mouth, below her centre
constexpr double kSawY = -156;    // where saws leave, above her
constexpr double kSawScale = 5;

bool queen_exists(const World& w) { return w.first<boss_2>() != nullptr; }

bool inside_playfield(const GameState& s, double x, double y) {
  return x > s.edge_l && x < s.edge_r && y > 0 && y < kRoomHeight;
}

}  // namespace

// The upper end of the ball count in spray(): level 35 gives 3, and below level 10 the floor of 0
// is raised to 1.
int queen_balls_max(double level) { return std::max(1, static_cast<int>(std::floor(level / 10))); }

// ---- the queen ----

void boss_2::create() {
  const double L = gs().level;
  Random& r = world().rng();
  dir2 = r.choose({1.0, -1.0});
  cd1 = 250 - L;
  cd2 = 300 - 2 * L;
  ttt1 = static_cast<double>(r.irandom(200));
  ttt2 = 260;
  lv = std::floor(L / 10);
  create_boss("s_boss_queen", 450, kTint, 36);
  boss = 2;
  sound().play(snd::queen_entry);
}

const char* boss_2::own_damage_sound() const { return snd::queen_hurt; }
const char* boss_2::own_death_sound() const { return snd::queen_death; }

void boss_2::step() {
  boss_mother::step();
  if (!alive() || entering()) return;
  ttt1 += 1;
  ttt2 += 1;
  hover();
  if (image_index == 2) boss_smoke(game(), x - 33, y + 47, 6);
  keep_within(kReach, dir2);
  // The last 15 frames before cd2 are a wind-up. She stops strafing from there until the spray
  // ends.
  if (ttt2 >= cd2 - 15) spray();
  else strafe(0.1, dir2);
  // At or past, not only at: a counter that starts beyond a short period (high levels)
  // would otherwise never launch a saw.
  if (ttt1 >= cd1) launch_saw();
}

void boss_2::spray() {
  // At level 0 the balls come on even frames from 300 to 390, 46 bursts, and frame 391 resets the
  // counter.
  if (ttt2 > cd2 + 90) {
    ttt2 = 0;
    return;
  }
  const long long t = static_cast<long long>(ttt2);
  if (t % 2 != 0) return;
  recoil = 5;
  if (ttt2 < cd2) return;
  World& w = world();
  Random& r = w.rng();
  // Odd frames have already returned, so this match needs an even cd2. 300 - 2 * L is even for a
  // whole-number level; an odd period would lose the sound.
  if (approx_eq(ttt2, cd2)) sound().play(snd::queen_spray);
  if (t % 10 == 0) sp_ptc_debris_laser(w, 4, kGreen, kCyan, ccc, 180, 359, x, y + kSprayY);
  // The one added here guarantees a ball even when lv is 0, below level 10.
  const int n = 1 + static_cast<int>(std::floor(r.random(lv)));
  for (int i = 0; i < n; ++i) spawn(game(), "boss_2_ball", x + 10 - r.random(20), y + kSprayY + 10 - r.random(20));
}

void boss_2::launch_saw() {
  ttt1 = 0;
  sound().play(snd::queen_saw);
  recoil = 30;
  spawn(game(), "boss_2_saw", x, y + kSawY);
  sp_ptc_debris(*this, 8, kWhite, kCyan, ccc, 12);
}

// ---- the spray's balls ----

void boss_2_ball::create() {
  const double L = gs().level;
  World& w = world();
  Random& r = w.rng();
  sprite = w.sprites().id_of("s_boss_queen_ball");
  image_speed = 0;
  image_xscale = image_yscale = 0;
  depth = kBossPartDepth;
  hp = hp_max = 3 * (1 + L / 10);
  sc = 0;
  back = 1;
  block = 0;
  ccc = kTint;
  size = 0.7 + r.random(0.2);
  spd = 2 + r.random(3);
  set_speed(5 + r.random(20));
  // One ball in four may go anywhere in the lower half; the others keep to a narrower cone from
  // 200 to 340.
  set_direction(one_in(w, 4) ? 180 + r.random(180) : 200 + r.random(140));
  sound().play(r.choose({snd::water_shot1, snd::water_shot2, snd::water_shot3}));
}

void boss_2_ball::draw() {
  enemy_cha_mother::draw();
  if (speed() > spd) set_speed(std::max(spd, speed() - 1));
  if (image_xscale < size) image_xscale = image_yscale = std::min(size, image_xscale + 0.2);
  World& w = world();
  const double hw = std::abs(sprite_width()) / 2, hh = std::abs(sprite_height()) / 2;
  // A single touch destroys the ball, whatever its hp. The box and circle follow the drawn scale,
  // so a ball that is still growing is a smaller target.
  if (w.collision_circle<ptc_boom>(x, y, hw, false) || w.collision_rectangle<blt2>(x - hw, y - hh, x + hw, y + hh, false) ||
      std::abs(x - kRoomCentre) > 350 || y > kRoomHeight + 50)
    destroy();
}

// No score, coins or combo: the spray is part of the boss.
void boss_2_ball::destroyed() {
  if (inside_playfield(gs(), x, y)) sp_ptc_debris(*this, 4, kCyan, ccc, ccc, 8);
}

// ---- the circling saw ----

void boss_2_saw::create() {
  World& w = world();
  Random& r = w.rng();
  sprite = w.sprites().id_of("s_boss_queen_saw");
  image_speed = 0;
  depth = kBossPartDepth;
  block = 0;
  const double sense = r.choose({1.0, -1.0});
  turn = 5 * sense;
  set_speed(25 + r.random(5));
  // The starting side goes with the turn: a counterclockwise saw leaves to the left, a clockwise
  // one to the right, so both curve down around the queen. At 5 degrees a frame a loop takes 72
  // frames, and with speed 25 its radius is about 286.
  set_direction(sense > 0 ? 160 + r.random(40) : -20 + r.random(40));
  ttt = 210 + 5 * gs().level;
  image_xscale = image_yscale = 0.1;
}

void boss_2_saw::draw() {
  World& w = world();
  const GameState& s = gs();
  image_angle += 65;
  // While it circles, the saw may leave the screen and come back, with a pointer marking it. The
  // edge test applies only once ttt has run out and it flies straight.
  if (ttt > 0) {
    ttt -= 1;
    set_direction(direction() + turn);
    // Growing by 1 from 0.1, the scale passes 5 on the fifth frame and stays at 5.1.
    if (image_xscale < kSawScale) image_xscale = image_yscale = image_xscale + 1;
    draw_offscreen_pointer(w.draw(), s.edge_l, s.edge_r, x, y);
  } else if (x > s.edge_r || x < s.edge_l || y < 0 || y > kRoomHeight) {
    destroy();
    return;
  }
  y += 2;
  // This gives a shadow every third frame while circling. Once ttt rests at 0 the remainder stays
  // 0, so the straight flight leaves one every frame.
  if (approx_eq(std::fmod(ttt, 3), 0)) {
    auto* shadow = w.create<boss_2_saw_shadow>(x, y);
    // The shadow's own create sets neither sprite nor angle, so both are copied here to freeze the
    // saw's pose at this moment.
    shadow->sprite = sprite;
    shadow->image_angle = image_angle;
  }
  if (!queen_exists(w)) {
    destroy();
    return;
  }
  draw_self();
}

void boss_2_saw::destroyed() {
  // A saw that flew out past the edges leaves no debris; one removed on screen with the queen
  // does.
  if (inside_playfield(gs(), x, y)) sp_ptc_debris(*this, 8, kCyan, kTint, kTint, 10);
}

void boss_2_saw_shadow::create() {
  image_speed = 0;
  depth = kBossPartDepth + 1;
  image_xscale = world().rng().choose({kSawScale, -kSawScale});
  image_yscale = kSawScale;
}

void boss_2_saw_shadow::draw() {
  if (ttt <= 0) {
    destroy();
    return;
  }
  image_alpha = ttt / 6;  // 0.5, then a third, then a sixth
  draw_self();
  ttt -= 1;
}

}  // namespace zv
