#pragma once
// The upgrade shop: a ring of the eight upgrade tracks to swipe through; the track in the
// middle is on offer, its level shown by five stars, its description and next gain in two
// lines and its price on a tag over the buy button.
#include "core/game.h"
#include "core/screen_widget.h"

namespace zv {

constexpr double kShopItemY = 400;
constexpr double kShopButtonY = 920;

// The controller: opens the screen, sparkles under the finger and swipes the ring.
struct trg_shop_up : GameObject {
  ZV_OBJECT(trg_shop_up, GameObject)
  double xxx = 0;  // last touch x of the swipe
  double ttt = 0;  // seconds the active bonus card lasts (the card strip's)

  void create() override;
  void step() override;
  void draw() override;
};

// The title above the ring.
struct ui_logo_shop_up : ui_mother {
  ZV_OBJECT(ui_logo_shop_up, ui_mother)
  void create() override;
};

// One track of the ring (parent of ui_buff0 .. ui_buff7).
struct mother_ui_buff : ui_mother {
  ZV_OBJECT(mother_ui_buff, ui_mother)
  int bf = 0;         // the track
  double level = 0;   // its level
  double cost = 0;    // its base price
  double ttt = 0;     // burst request: 1 a level bought, 2 the track completed
  bool centred = false;

  void create() override;
  void step() override;

  // Makes this track the offer of the buy button, the stars and the lines.
  void offer();
};

#define ZV_UPGRADE_ITEM(n)                        \
  struct ui_buff##n : mother_ui_buff {            \
    ZV_OBJECT(ui_buff##n, mother_ui_buff)         \
    ui_buff##n() { bf = n; }                      \
  };
ZV_UPGRADE_ITEM(0) ZV_UPGRADE_ITEM(1) ZV_UPGRADE_ITEM(2) ZV_UPGRADE_ITEM(3)
ZV_UPGRADE_ITEM(4) ZV_UPGRADE_ITEM(5) ZV_UPGRADE_ITEM(6) ZV_UPGRADE_ITEM(7)
#undef ZV_UPGRADE_ITEM

// Creates the ring item of track `bf` (0..7); null for any other number.
mother_ui_buff* create_upgrade_item(World& w, int bf, double x, double y);

}  // namespace zv
