#pragma once
// The type tree of everything hostile and the fields through which the plane's
// bullets, blasts and saws hurt a monster (the damage contract), with the shared
// monster behaviour and the reward rules other monster types reuse.
#include <string>

#include "core/game.h"
#include "engine/color.h"

namespace zv {

// Everything that hurts the plane on contact.
struct enemy_mother : GameObject {
  ZV_OBJECT(enemy_mother, GameObject)
  double block = 0;  // 0 ordinary (destroyed by touching the plane), 1 armoured, 2 sturdy part
};

// The three colours of a hit's debris burst.
struct BurstColours {
  Color c1, c2, c3;
};
constexpr BurstColours kBlastHitColours{{0, 255, 255}, {0, 0, 255}, {128, 0, 128}};  // cyan, blue, purple
constexpr BurstColours kSawHitColours{{255, 255, 0}, {0, 255, 0}, {0, 128, 0}};      // yellow, green, dark green

// The shared monster behaviour; the plane's bullets test hits against this type.
struct enemy_cha_mother : enemy_mother {
  ZV_OBJECT(enemy_cha_mother, enemy_mother)
  double hp = 1, hp_max = 1;
  double sc = 1;    // score value and size class
  double ttt = 0;   // attack countdown
  double hit = 0;   // hit-flash frames
  double back = 0;  // 1: knocked back by bullet hits
  Color ccc = kWhite;

  // Countdown, leaving the playfield, blasts and saws. A kind with a step of its own
  // runs this first and stops if the monster is no longer alive.
  void step() override;
  // The picture, the hit flash and, above size 5, the health bar.
  void draw() override;
  // Kill or escape, by position.
  void destroyed() override;

  // The pieces of the shared step, for kinds that replace it.
  // True when the monster was destroyed. Damage only while it is in view (y > 10).
  // `big_debris` false: a blast never throws a large chunk.
  bool explosion_test(int burst = 4, double burst_speed = 8, const BurstColours& colours = kBlastHitColours,
                      bool big_debris = true);
  bool saw_test(double damage = 3, double push = 3, const BurstColours& colours = kSawHitColours,
                double burst_speed = 7);
  // The pieces of the destruction rule. `keep_in_view` false leaves the escape message
  // where the monster was.
  void kill();
  void escape(bool keep_in_view = true);
};

// The shared enemy-bullet behaviour.
struct enemy_blt_mother : enemy_mother {
  ZV_OBJECT(enemy_blt_mother, enemy_mother)
  // Leaving the playfield and the shock waves (enemies/enemy_bullets.cpp). A kind with a
  // step of its own runs this first and stops if the bullet is no longer alive.
  void step() override;
  // Debris where it goes, unless it left the screen.
  void destroyed() override;
};

// A destroyed monster counts as killed here: within 360 units of the room's centre,
// above the bottom and not far above the top.
bool in_kill_zone(double x, double y);

// The coin of the combo tier: "coin" below 50, "coin1" below 100, "coin2" from 100.
const char* coin_kind(double combo);
// How many coins a kill of size class sc drops (bonus card 3 raises the range).
int kill_coin_count(Game& g, double sc);
// `n` coins of the combo's tier at (x, y).
void drop_coins(Game& g, double x, double y, int n, double combo);

// Power-up drop roll: 1 in a for the machine gun, else (plane alive) 1 in b for a
// utility power-up whose kind favours hearts when the plane is low.
void powerup_roll(Game& g, double x, double y, int a, int b);
// The roll alone: the kind it gives, or -1 for none.
int powerup_kind(Game& g, int a, int b);

// Smoke and sparks from a damaged body; a smaller rate smokes more.
void boss_smoke(Game& g, double x, double y, int rate);

// The damage picture after a loss of hp: never back to a less damaged look.
void damage_picture(Instance& m, double hp, double hp_max);

// The flash a killed monster leaves: its picture, look, angle and scales, at `size`.
struct ptc_exp_self;
ptc_exp_self* death_flash(const Instance& m, double size);

}  // namespace zv
