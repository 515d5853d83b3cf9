#pragma once
// The ordinary monsters of a run: the falling swarm and the shooters of the top band.
// Each one enters with a push down from above the screen, then falls and fires on its
// own countdown; the large ones then hold below y 100 and bounce between side bounds.
#include <string>

#include "enemies/enemy_base.h"

namespace zv {

// Shared by every roster monster: the entry push and the fields spawners set.
struct roster_monster : enemy_cha_mother {
  double start = 0;    // entry push: moves down this far each frame while above 0
  double spd_max = 0;  // top falling speed of small monsters
  double spd_blt = 0;  // speed of its shots

  // Released by name with `ttt`, `hp`, `start`, `spd_max` or `spd_blt`.
  void set_field(const std::string& name, double value) override;

 protected:
  // A swarm monster: falls at `spd_max`, entry push 20 shrinking by 2.
  void create_small(double hp_value, double sc_value, double top_speed);
  // The push and speed recovery of a small monster, after the shared step.
  void small_motion();
  // Random left/right mirroring at 5x.
  void mirror_at_random();
  // Itself with the hit flash, without the health bar.
  void draw_flashing();
};

// A large monster: entry push 25 shrinking by 1, then a slow fall; never above y 100
// once in, smoking while badly damaged.
struct roster_big : roster_monster {
  // True once the entry push has ended.
  bool entered() const { return entered_; }

 protected:
  void create_big(double hp_value, Color tint);
  // The entry push; returns true while still entering. The fall starts at `fall` in the
  // frame the push ends, unless the monster has stopped falling for good.
  bool entry(double fall);
  // Sideways bounce between centre ± `reach`. `inward` > 0 puts the monster on the bound
  // moving inward at that speed instead of reversing.
  void bounce(double reach, double inward = 0);
  // 5 down on even counts, 5 up on odd ones, while the countdown is at or below `from`.
  void shake(double from);
  // Stops the fall for good (the crossbow and the demon hold their height once aiming).
  void halt();
  // The ceiling at y 100 and the smoke of a badly damaged body, at (x, y + dy).
  void finish_frame(double smoke_rate, double smoke_dy);

 private:
  bool entered_ = false;
  bool halted_ = false;
};

struct pl_baby : roster_monster {
  ZV_OBJECT(pl_baby, roster_monster)
  void create() override;
  void step() override;
};

struct pl_fly : roster_monster {
  ZV_OBJECT(pl_fly, roster_monster)
  void create() override;
  void step() override;
};

// The column spawner: a column of babies at its x, all at its speed, in its first frame.
struct trg_baby : GameObject {
  ZV_OBJECT(trg_baby, GameObject)
  void create() override;
  void step() override;
  void draw() override {}
};

struct pl_devil : roster_big {
  ZV_OBJECT(pl_devil, roster_big)
  void create() override;
  void step() override;
};

struct pl_crossbow : roster_big {
  ZV_OBJECT(pl_crossbow, roster_big)
  void create() override;
  void step() override;
};

struct pl_demon : roster_big {
  ZV_OBJECT(pl_demon, roster_big)
  void create() override;
  void step() override;
};

struct pl_dragon : roster_big {
  ZV_OBJECT(pl_dragon, roster_big)
  void create() override;
  void step() override;
};

// How many babies a column spawner releases at level L.
int baby_column_size(double level);

}  // namespace zv
