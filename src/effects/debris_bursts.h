#pragma once
// Short bursts of glowing particles: the vocabulary every kill, hit, pickup and
// purchase uses. Each routine creates one emitter that emits on its first frame and
// removes itself, with its particles, a fixed number of frames later.
#include "core/game.h"
#include "effects/owned_particles.h"

namespace zv {

constexpr double kBurstDepth = -60;

// The six flash sprites used as particle shapes.
extern const char* const s_flash_kill;
extern const char* const s_flash_blast;
extern const char* const s_flash_coin;
extern const char* const s_flash_hit;
extern const char* const s_flash_shard;
extern const char* const s_flash_heart;

struct ptc_debris : GameObject {
  ZV_OBJECT(ptc_debris, GameObject)
  double ttt = 0, num = 0;
  OwnedParticles part;
  void create() override;
  void step() override;
  void draw() override {}
  void destroyed() override { part.release(world()); }
};

struct ptc_debris_lt : GameObject {
  ZV_OBJECT(ptc_debris_lt, GameObject)
  double ttt = 0, num = 0;
  OwnedParticles part;
  void create() override;
  void step() override;
  void draw() override {}
  void destroyed() override { part.release(world()); }
};

struct ptc_debris_exp : GameObject {
  ZV_OBJECT(ptc_debris_exp, GameObject)
  double ttt = 0, num = 0, xxx = 0;
  OwnedParticles part;
  void create() override;
  void draw() override;  // it counts and emits in its drawing pass
  void destroyed() override { part.release(world()); }
};

struct ptc_debris_charge : GameObject {
  ZV_OBJECT(ptc_debris_charge, GameObject)
  double ttt = 0;
  OwnedParticles part;
  void create() override;
  void step() override;
  void draw() override {}
  void destroyed() override { part.release(world()); }
};

// The routines; those without a position use the caller's.
ptc_debris* sp_ptc_debris(const Instance& at, int n, Color c1, Color c2, Color c3, double v);
ptc_debris_lt* sp_ptc_debris_lt(const Instance& at, int n, Color c1, Color c2, Color c3, double d1, double d2);
ptc_debris_lt* sp_ptc_debris_laser(World& w, int n, Color c1, Color c2, Color c3, double d1, double d2, double x,
                                   double y);
ptc_debris_exp* sp_ptc_debris_exp(const Instance& at, int n, const char* sprite, double s);
ptc_debris_exp* sp_ptc_debris_shrink(const Instance& at, int n, const char* sprite, double s);
ptc_debris_exp* sp_ptc_debris_exp_laser(World& w, int n, const char* sprite, double s, double x, double y);
ptc_debris_charge* sp_ptc_debris_charge(World& w, double r, double x, double y, Color c1, Color c2, Color c3);

}  // namespace zv
