#pragma once
// The home screen's controller: sets the hub up (fade-in, title, music), settles a
// free revive whose advert is still owed, draws the bonus-card strip and sparkles under
// the player's finger.
#include "core/game.h"
#include "menus/card_strip.h"

namespace zv {

// Frames the owed free-revive advert is awaited before it can be dismissed.
constexpr double kOwedAdvertWait = 300;

struct trg_ui : GameObject {
  ZV_OBJECT(trg_ui, GameObject)
  double ttt = 300;  // seconds the active bonus card lasts

  void create() override;
  void step() override;
  void draw() override;
};

// Thin sparks under every finger: 5 where a touch begins, 2 each frame it is held.
// The menu screens' controllers call it in their step.
void touch_sparkle(World& w);


}  // namespace zv
