#pragma once
// The plane's bullets. Each moves by itself, tests every frame whether it touches a
// monster (`enemy_cha_mother`) or a boss (`boss_mother`), writes the damage into the
// target's fields by its hit rule (bullet_hits.h), makes its hit effects and, as a
// rule, removes itself. The plane sets position, heading, speed, damage and picture
// right after creation where its weapon says so; everything else is the bullet's own.
//
// Bullet pictures point up; a bullet "turned to its heading" has the angle heading - 90.
#include "core/game.h"

namespace zv {

constexpr double kPlayScale = 5;     // play objects are drawn at five times their pixels
constexpr double kBulletDepth = 10;  // under the plane

// The parent of every bullet of the plane (what the pause and the revive freeze).
struct blt_mother : GameObject {
  ZV_OBJECT(blt_mother, GameObject)
  double atp = 1;   // damage per hit (only blt1 and blt1w use it)
  double size = 0;  // contact radius or half side, for the types that keep one
  double ttt = 0;   // a timer of each type's own
  void face_heading() { image_angle = direction() - 90; }
  void set_field(const std::string& name, double value) override;

 protected:
  void look(const char* sprite_name);  // picture, 5x scale, depth
  bool on_plane(int avt) const;        // the selected plane is number `avt`
};

// The bullet: rule A against monsters, 0.7 of its damage against bosses.
struct blt1 : blt_mother {
  ZV_OBJECT(blt1, blt_mother)
  void create() override;
  void step() override;
};

// The water shot of plane 18: fast, slowing to 15, a splash of a contact circle.
struct blt1w : blt_mother {
  ZV_OBJECT(blt1w, blt_mother)
  void create() override;
  void step() override;
};

// The rising saw: opens from nothing, accelerates upward, leaves afterimages at full
// speed. Monsters and bosses test against it themselves; it never hits anything.
struct blt2 : blt_mother {
  ZV_OBJECT(blt2, blt_mother)
  double grow = 0;  // horizontal opening, 0 to 1
  void create() override;
  void step() override;
};

// The rising side-shooter: passes through targets, hurting them every frame of
// overlap, and fires two bullets almost sideways every third frame.
struct blt3 : blt_mother {
  ZV_OBJECT(blt3, blt_mother)
  void create() override;
  void step() override;
};

// The cannon shell: accelerates upward trailing fire and explodes on a hit or at the top.
struct blt4 : blt_mother {
  ZV_OBJECT(blt4, blt_mother)
  enum class Blast { monster, boss, top };
  void create() override;
  void step() override;
  void explode(Blast where);
};

// The homing missile: straight for 20 frames, then after the nearest target in a box
// ahead of it, or straight up.
struct blt6 : blt_mother {
  ZV_OBJECT(blt6, blt_mother)
  void create() override;
  void step() override;
};

// The shotgun pellet: fast, lives 8 frames and fades over its last two.
struct blt8 : blt_mother {
  ZV_OBJECT(blt8, blt_mother)
  void create() override;
  void step() override;
};

// Whether the bullets' and the plane's contact tests use exact outlines now (while the
// falling-blocks boss's pieces exist).
bool bricks_present(const World& w);

}  // namespace zv
