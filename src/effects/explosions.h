#pragma once
// Explosions: the flash a destroyed thing leaves (`ptc_exp_self`), the tumbling chunks
// thrown by hard hits (`ptc_debris_big`) and the growing blast that hurts what it
// overlaps (`ptc_boom`; monsters, bosses and enemy shots test it themselves).
#include "core/game.h"
#include "effects/owned_particles.h"

namespace zv {

constexpr double kExplosionDepth = -40;
constexpr double kDebrisBigDepth = -30;
constexpr double kBlastDepth = -20;
constexpr int kDebrisBigLooks = 6;  // frames of s_debris_big

// The victim's picture as a white silhouette for two frames, then two growing squares,
// yellow under white, that fade out by frame 6. The creator sets the sprite (and, for
// monsters, its angle and scales) and `size`; `cha` 1 marks the plane's style, whose
// silhouette grows from 1.5 times the drawn size. Scales are those the victim was drawn at.
struct ptc_exp_self : GameObject {
  ZV_OBJECT(ptc_exp_self, GameObject)
  double ttt = 0;
  double size = 100;
  double scale = 1;  // how fast the squares grow, 0.4 to 1
  double cha = 0;
  double drawn_xscale = 1, drawn_yscale = 1;  // the victim's scales, taken at the first draw
  void create() override;
  void draw() override;
  void set_field(const std::string& name, double value) override;

 private:
  void light_square(double half, Color c, double alpha);
};

// A chunk thrown outward that spins, slows, rises and fades, trailing smoke. The
// creator sets the look (`image_index`, 0 to 5) and the tint `ccc`.
struct ptc_debris_big : GameObject {
  ZV_OBJECT(ptc_debris_big, GameObject)
  double ttt = 0;
  double spd = 0;  // spin, degrees per frame, easing toward 0
  Color ccc = kWhite;
  OwnedParticles smoke;
  void create() override;
  void step() override;
};

// The blast: its picture grows by `size` per frame for six frames. Everything that
// overlaps it takes `atp` per frame; with `bonus` 1 it also wipes out enemy shots.
struct ptc_boom : GameObject {
  ZV_OBJECT(ptc_boom, GameObject)
  double size = 12;
  double atp = 20;
  double bonus = 1;
  double ttt = 0;
  double tmax = 5;
  void create() override;
  void step() override;
  void set_field(const std::string& name, double value) override;
};

// One chunk at (x, y) within `spread` units on each axis, with a random look from 0 to
// `max_look` and the victim's tint.
ptc_debris_big* throw_debris_big(World& w, double x, double y, double spread, Color ccc, int max_look = 5);

}  // namespace zv
