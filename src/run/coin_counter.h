#pragma once
// The coin balance at the top left of every screen. Others make it celebrate a gain
// by setting `earn` to 1 and `num` to a count of coins.
#include "core/game.h"
#include "core/screen_widget.h"
#include "effects/owned_particles.h"

namespace zv {

struct ui_coin : ui_mother {
  ZV_OBJECT(ui_coin, ui_mother)
  double earn = 0;
  double num = 0;
  OwnedParticles shower;

  void create() override;
  void step() override;
  void draw() override;

  // A debris burst and a shower of `n` coin pictures, with the coin-counter sound.
  void celebrate(int n);
};

}  // namespace zv
