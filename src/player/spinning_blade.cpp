/*
 * Moves the blade, tests it against monsters first and bosses second, and ends it on a touch,
 * outside the playfield or when its life is over. A kill calls `split`, whose new blades run the
 * same `step`.
 */
#include "player/spinning_blade.h"

#include <cmath>

#include "core/game_colors.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bullet_hits.h"

namespace zv {

void blt5::create() {
  look(on_plane(19) ? "s_blt_saw" : on_plane(22) ? "s_blt_tetris4" : "s_blt5");
  motion_set(90, 30);
  dir = world().rng().random(90);
}

void blt5::step() {
  World& w = world();
  GameState& g = gs();
  ttt += 1;
  // From 30 the speed reaches 10 after 20 frames; the spin takes 35 to fall from 55 to 20.
  if (speed() > 10) set_speed(speed() - 1);
  image_angle += spin;
  if (spin > 20) spin -= 1;

  const double r = std::fabs(sprite_width()) / 4;
  if (auto* m = w.collision_circle<enemy_cha_mother>(x, y, r, false, this)) {
    sound().play(snd::blade_hit);
    raise_shake(g, 11);
    // A monster with `block` set takes no damage here, yet the blade is still used up.
    if (m->block == 0) {
      for (long i = 0, n = 1 + w.rng().irandom(1); i < n; ++i) throw_debris_big(w, x, y, 20, m->ccc);
      // At 12 hit points or fewer the monster is destroyed outright and the blade splits; at 13
      // `hit_monster` takes over and no blades follow.
      if (approx_le(m->hp, 12)) {
        sp_ptc_debris_exp(*this, 2, s_flash_hit, 0.3);
        sp_ptc_debris(*this, 8, kCyan, kBlue, kNavy, 12);
        split();
        sound().play(snd::blade_launch);
        m->destroy();
      } else {
        sp_ptc_debris_exp(*this, 1, s_flash_hit, 0.2);
        sp_ptc_debris(*this, 4, kCyan, kBlue, kNavy, 7);
        hit_monster(*m, HitRule::D, 12, 10);
      }
    }
    destroy();
  } else if (auto* b = w.collision_circle<boss_mother>(x, y, r, false, this)) {
    sound().play(snd::blade_hit);
    raise_shake(g, 11);
    sp_ptc_debris_exp(*this, 1, s_flash_hit, 0.2);
    sp_ptc_debris(*this, 5, kCyan, kBlue, kNavy, 12);
    throw_debris_big(w, x, y, 20, b->ccc);
    hit_boss(*b, 13, 3);
    destroy();
  }
  if (y < 0 || x < g.edge_l || x > g.edge_r || y > w.room_height() || ttt >= kLife) destroy();
}

void blt5::split() {
  const int n = on_plane(19) ? 3 : 2;
  for (int i = 0; i < n; ++i) {
    auto* b = world().create<blt5>(x, y);
    // Even spacing from `dir`: at 40 three blades head for 40, 160 and 280, two for 40 and 220.
    b->set_direction(dir + i * 360.0 / n);
  }
}

}  // namespace zv
