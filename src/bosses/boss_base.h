#pragma once
// The shared boss type: hit points scaled by the level, saw and blast damage, a coin
// spill at each damage stage, the recoil of the drawn picture, the health bar, and a
// large death with a screenshot and a coin shower. Most bosses also share the entry
// (a fall from above the screen that brakes to rest) and the slow hover that follows.
#include <string>

#include "enemies/enemy_base.h"

namespace zv {

class Draw;

// Bosses lie under the plane's bullets; their parts over the boss.
constexpr double kBossDepth = 20;
constexpr double kBossPartDepth = 15;

struct boss_mother : enemy_mother {
  ZV_OBJECT(boss_mother, enemy_mother)
  double hp = 1, hp_max = 1;
  double hit = 0;      // hit-flash frames
  Color ccc = kWhite;  // tint of its large debris
  double recoil = 0;   // the picture is drawn this far up; eases back by 20 a frame
  double ttt3 = 0;     // entry countdown
  double ttt4 = 15;    // hover counter
  double spd = 0;      // sideways speed
  double img_id = 0;   // the damage picture seen last frame
  double width = 0, height = 0;  // health-bar geometry
  double boss = 1;     // the boss's number, 1 to 8
  double hover_pull = 0.05;  // the hover's acceleration

  // Saw blades, blasts and the coin spill of a new damage stage. A boss with a step of
  // its own runs this first and stops if it is no longer alive.
  void step() override;
  // The picture with recoil and hit flash, the health bar and its label.
  void draw() override;
  // Screenshot, bursts, blast, death flash, coin shower, sounds.
  void destroyed() override;

 protected:
  // The shared creation, after the boss has set its hit points' base, tint and entry
  // speed: hit points from the level, scale 5, health bar from the picture.
  void create_boss(const char* picture, double base_hp, Color tint, double entry_speed);
  // The entry's braking; true while the boss is still entering (the frame it comes to
  // rest included), so its attacks start in the frame after.
  bool entering();
  // The slow bob once entered.
  void hover();
  // Sideways: speed grows by `accel` up to 1 along `dir2`.
  void strafe(double accel, double dir2);
  // Back onto centre ± reach, turning round, when it has left that band.
  void keep_within(double reach, double& dir2);
  // The second sounds of a boss that has its own (none by default).
  virtual const char* own_damage_sound() const { return nullptr; }
  virtual const char* own_death_sound() const { return nullptr; }

 private:
  void saw_test();
  void explosion_test();
  void stage_spill();
  // Damage pictures after a loss; a change of picture bursts.
  void damage_stages();
};


// A boss part that shots cannot wear down and that earns nothing: its still picture at
// `scale`, drawn at `depth`, armoured (block 1), no knock-back, size class 0.
void make_armoured_part(enemy_cha_mother& part, const char* picture, double scale, double depth,
                        Color tint = kWhite, double hit_points = 1e9);

// One step of `rate` degrees from `angle` towards the point (tx, ty) seen from (x, y), the
// sense taken from which side it is on: the slow aim of turrets and boss lasers.
double turn_towards(double angle, double x, double y, double tx, double ty, double rate);
// The warning line before an aimed attack: red at its start, fading to black at its end.
void aiming_line(Draw& d, double x1, double y1, double x2, double y2, double width);
// A counter's whole number, read with the tolerance so 2.9999999 counts as 3.
long long whole_frames(double v);

}  // namespace zv
