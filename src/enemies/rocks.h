#pragma once
// Rocks: large slow ones and small fast spinning ones that hurt the plane on contact,
// break into coins when shot, and are worth no score or combo. And the rock shower.
#include <string>

#include "enemies/enemy_base.h"

namespace zv {

constexpr int kLargeRockPictures = 3;
constexpr int kSmallRockPictures = 7;
extern const char* const kLargeRocks[kLargeRockPictures];
extern const char* const kSmallRocks[kSmallRockPictures];

struct enemy_rock : enemy_cha_mother {
  ZV_OBJECT(enemy_rock, enemy_cha_mother)
  double agl = 0;  // spin, degrees per frame
  void create() override;
  void step() override;  // replaces the shared step
  void destroyed() override;
  // Released by name with `large` (0/1), `picture` (index among that kind), `vspeed`,
  // `hp` and `agl`.
  void set_field(const std::string& name, double value) override;
  bool large() const;  // decided by the picture
  // Chooses the picture: index `picture` among the large or the small pictures.
  void set_picture(bool large, int picture);

 private:
  double large_ = 0, picture_ = 0;
};

// The rock shower: a few large rocks over several seconds; a second one becomes a
// bat swarm instead.
struct trg_rock : GameObject {
  ZV_OBJECT(trg_rock, GameObject)
  double ttt = 0;
  double times = 0;
  void create() override;
  void step() override;
  void draw() override {}
};

}  // namespace zv
