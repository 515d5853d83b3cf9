#pragma once
// What stands around the shop's ring: the buy button, the five level stars, the price
// tag and the two lines that describe the track on offer and its next gain.
#include <array>
#include <string>

#include "core/button.h"
#include "core/game.h"
#include "core/screen_widget.h"

namespace zv {

// Buys one level of the track on offer.
struct bt_upgrade : bt_mother {
  ZV_OBJECT(bt_upgrade, bt_mother)
  double cost = 0;  // base price of the track on offer
  int bf = 0;       // the track on offer
  double ttt = 0;   // blink clock of the picture
  std::string txt0, txt1;

  void create() override;
  void step() override;
  void action() override;
  void reload_texts() override;
};

// Star `lv` (1..5): lit for levels lv to 10, in its second look from level lv + 5.
struct ui_star : ui_mother {
  ZV_OBJECT(ui_star, ui_mother)
  double lv = 1;
  void create() override;
  void draw() override;
};

// The price of the next level, or the words for a completed track.
struct ui_cost_up : ui_mother {
  ZV_OBJECT(ui_cost_up, ui_mother)
  double cost = 0;
  std::string txt0;
  void create() override;
  void draw() override;
  void reload_texts() override { txt0 = text("text0"); }
};

// The description of the track on offer; its picture frame is the track.
struct ui_lit_buff : ui_mother {
  ZV_OBJECT(ui_lit_buff, ui_mother)
  std::array<std::string, 8> txt;
  void create() override;
  void draw() override;
  void reload_texts() override;
};

// What the next level of the track on offer gives; its picture frame is the gain kind.
struct ui_lit_icon : ui_mother {
  ZV_OBJECT(ui_lit_icon, ui_mother)
  void create() override;
  void draw() override;
};

// Where the star of level `level` (1..10) stands, relative to the room's centre.
struct StarPlace {
  double dx, y;
};
StarPlace star_place(double level);

// Shows the track `bf` at level `star_lv` on the button, tag and lines.
void offer_upgrade_track(World& w, int bf);

}  // namespace zv
