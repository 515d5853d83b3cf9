#pragma once
// The falling-blocks boss: it hovers at the top and drops four-cell pieces onto a
// ten-column grid. The plane pushes pieces sideways or down and turns them by shooting;
// full rows vanish and each sends a damage pulse into the boss. A piece that meets the
// stack as it appears blows up and hurts the plane.
#include "bosses/boss_base.h"
#include "engine/instance.h"

namespace zv {

struct boss_6 : boss_mother {
  ZV_OBJECT(boss_6, boss_mother)
  double dir2 = 1;  // sideways direction
  double cre = 0;   // 1 while a piece is on its way
  double next = 0;  // the next piece, 0 to 6
  InstanceId tip = kNoInstance;

  void create() override;
  void step() override;

 private:
  void drop_piece();
  void smoke();
  void pulse_damage();
};

// A falling piece. Its cells at angle 0 and its extents come from its shape.
struct boss_6_brick_mother : enemy_cha_mother {
  ZV_OBJECT(boss_6_brick_mother, enemy_cha_mother)
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // left, right, up, down extents at angle 0
  double hp1 = 0;  // hit points at the last check
  double hpt = 0;  // turn cooldown
  int shape = -1;  // 0 to 6; -1 for a bare piece with no cells

  void create() override;
  void step() override;
  // Pieces left behind by a boss are cleared at the end of its last frame.
  void draw() override;
  void destroyed() override;

  // Left, right, top, bottom at the current angle.
  struct Extents {
    double l, r, t, b;
  };
  Extents extents() const { return extents_at(image_angle); }
  Extents extents_at(double angle) const;
  // The centre of cell i (0 to 3) at the current position and angle.
  void cell(int i, double& cx, double& cy) const;

 protected:
  void set_shape(int which);

 private:
  bool free_at(double px) const;
  void turn_by_shots();
  void push_by_plane();
};

struct boss_6_brick1 : boss_6_brick_mother {
  ZV_OBJECT(boss_6_brick1, boss_6_brick_mother)
  void create() override { boss_6_brick_mother::create(), set_shape(0); }
};
struct boss_6_brick2 : boss_6_brick_mother {
  ZV_OBJECT(boss_6_brick2, boss_6_brick_mother)
  void create() override { boss_6_brick_mother::create(), set_shape(1); }
};
struct boss_6_brick3 : boss_6_brick_mother {
  ZV_OBJECT(boss_6_brick3, boss_6_brick_mother)
  void create() override { boss_6_brick_mother::create(), set_shape(2); }
};
struct boss_6_brick4 : boss_6_brick_mother {
  ZV_OBJECT(boss_6_brick4, boss_6_brick_mother)
  void create() override { boss_6_brick_mother::create(), set_shape(3); }
};
struct boss_6_brick5 : boss_6_brick_mother {
  ZV_OBJECT(boss_6_brick5, boss_6_brick_mother)
  void create() override { boss_6_brick_mother::create(), set_shape(4); }
};
struct boss_6_brick6 : boss_6_brick_mother {
  ZV_OBJECT(boss_6_brick6, boss_6_brick_mother)
  void create() override { boss_6_brick_mother::create(), set_shape(5); }
};
struct boss_6_brick7 : boss_6_brick_mother {
  ZV_OBJECT(boss_6_brick7, boss_6_brick_mother)
  void create() override { boss_6_brick_mother::create(), set_shape(6); }
};

// One landed cell of the stack.
struct boss_6_brick0 : enemy_cha_mother {
  ZV_OBJECT(boss_6_brick0, enemy_cha_mother)
  double check = 0;  // 0 until its row is counted, then the count found
  double yyy = 0;    // after a clear, cells at or above this y drop a row
  void create() override;
  void step() override;
  void draw() override;
  void destroyed() override;

 private:
  void land_pieces();
  void check_row();
};

// A row clear: a line across the playfield. Clears fire from the top, one at a time.
struct boss_6_exp : GameObject {
  ZV_OBJECT(boss_6_exp, GameObject)
  double ttt = 4;
  double bonus = 1;
  double bonus_t = 0;  // frames spent waiting under a clear above
  void create() override;
  void step() override;
  void draw() override;
  void destroyed() override;

 private:
  void fire();
};

// The pulse of a row clear: covers the room for one frame; the boss takes 1000 x `bonus`.
struct boss_6_ptc : GameObject {
  ZV_OBJECT(boss_6_ptc, GameObject)
  double bonus = 1;
  void create() override;
  void step() override { destroy(); }
  void draw() override {}
  void set_field(const std::string& name, double value) override;
};

// The blast of an overflowing stack: hurts the plane once per blast cooldown.
struct boss_6_boom : GameObject {
  ZV_OBJECT(boss_6_boom, GameObject)
  double ttt = 2;
  void create() override;
  void step() override;
  void draw() override;
  void destroyed() override;
};

// The next piece, shown at the boss.
struct boss_6_tip : GameObject {
  ZV_OBJECT(boss_6_tip, GameObject)
  void create() override;
  void step() override;
};

// Grid geometry: column i's and row k's cell centres (row 0 lies below the screen).
double blocks_column_x(const GameState& s, int i);
double blocks_row_y(int k);
// The grid line a piece made at x is put on.
double blocks_drop_x(const GameState& s, double x);
// The grid line a landing piece is lifted onto.
double blocks_landing_y(double y);

}  // namespace zv
