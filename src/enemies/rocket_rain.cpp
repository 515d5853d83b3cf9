#include "enemies/rocket_rain.h"

#include <algorithm>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/rocket_flame.h"
#include "effects/warning_signs.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "run/score_hud.h"

namespace zv {

namespace {

constexpr double kScale = 5;
constexpr double kAcceleration = 4;
constexpr double kFlameOffset = 10;  // the flame sits this far above the rocket's centre

// A chance of 1 in n for a real n; n of 1 or less always passes.
bool chance_one_in(Random& r, double n) { return n <= 1 || r.random(n) < 1; }

}  // namespace

void trg_rocket::create() {
  times = 10 * (1 + gs().level / 20);
  World& w = world();
  w.create<ptc_warn>(kRoomCentre, 22);
  auto* glow = w.create<ptc_warn_point>(kRoomCentre, 0);
  glow->image_xscale = 8;
  glow->image_yscale = 0.7;
  sound().play(snd::rocket_alarm);
}

void trg_rocket::step() {
  Random& r = world().rng();
  const double L = gs().level;
  if (chance_one_in(r, 15 - L / 3)) {
    const double rx = kRoomCentre - 300 + r.random(600);
    spawn(game(), "pl_roket", rx, -r.random(100));
    times -= 1;
  }
  // A count such as 13.000000000000002 must not release a fourteenth rocket.
  if (approx_le(times, 0)) {
    destroy();
    powerup_roll(game(), x, y, 8, 3);
  }
}

void pl_roket::create() {
  hp = hp_max = 0.1;
  sc = 2;
  block = 0;
  back = 1;
  hit = 0;
  ccc = kWhite;
  sss = 25 + gs().level / 2;
  sprite = world().sprites().id_of("s_roket");
  image_speed = 0;
  image_yscale = kScale;
  image_xscale = world().rng().choose({kScale, -kScale});
  sound().play(snd::rocket_launch);
}

void pl_roket::step() {
  enemy_cha_mother::step();
  if (!alive()) return;
  if (vspeed() < sss) set_vspeed(std::min(vspeed() + kAcceleration, sss));
  world().create<ptc_fire>(x, y - kFlameOffset);
}

void pl_roket::destroyed() {
  if (!(y < kRoomHeight)) return;  // fell out at the bottom: no reward, chain intact
  Game& g = game();
  GameState& s = g.gs;
  World& w = world();
  Random& r = w.rng();
  s.score += chain_kill_score(s, sc);
  if (one_in(w, s.card == 3 ? 4 : 7)) drop_coins(g, x, y, 1, s.combo);
  death_flash(*this, 28);
  raise_chain_combo(g, x, y);
  sp_ptc_debris_exp(*this, static_cast<int>(r.irandom_range(1, 2)), s_flash_kill, 0.3);
  sp_ptc_debris(*this, 6, kCyan, kBlue, kPurple, 8);
}

}  // namespace zv
