#pragma once
// The small effects of the plane and its weapons: exhaust flames, the magnet ring and
// the rising saw's afterimages.
#include "core/game.h"
#include "effects/debris_bursts.h"
#include "effects/owned_particles.h"

namespace zv {

constexpr double kExhaustDepth = 5;     // under the plane
constexpr double kMagnetRingDepth = -5; // over it
constexpr double kAfterimageDepth = 11; // under the bullets

// The large flame under a plane with a weapon: three sparks, white to yellow to red,
// emitted in its first drawing pass; gone after 14 frames.
struct ptc_fire_cha_new : GameObject {
  ZV_OBJECT(ptc_fire_cha_new, GameObject)
  double ttt = 0;
  OwnedParticles part;
  void create() override;
  void draw() override;
};

// The small flame of the base gun: two sparks, white to cyan to blue; 12 frames.
struct ptc_fire_cha_new2 : GameObject {
  ZV_OBJECT(ptc_fire_cha_new2, GameObject)
  double ttt = 0;
  OwnedParticles part;
  void create() override;
  void draw() override;
};

// A ring that contracts onto its owner over 40 frames, fading in over the first 20.
struct ptc_magnet : GameObject {
  ZV_OBJECT(ptc_magnet, GameObject)
  double ttt = 40;
  InstanceId owner = kNoInstance;  // followed while it exists
  void create() override;
  void step() override;
  void draw() override;
};

// A still copy of the rising saw that fades out over 5 frames. The creator copies the
// saw's picture, frame and scales.
struct ptc_saw : GameObject {
  ZV_OBJECT(ptc_saw, GameObject)
  double ttt = 4;
  void create() override;
  void draw() override;
};

// One thin streak: a one-particle ptc_debris_lt at (x, y), 0.2 across and 4 along, at
// `heading` and a speed between the two that changes by `speed_change` a frame. The
// caller gives it its colours (`part.type(w)->set_color`).
ptc_debris_lt* sp_streak(World& w, double x, double y, double heading, double speed_min, double speed_max,
                         double speed_change);

}  // namespace zv
