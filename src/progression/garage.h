#pragma once
// The garage screen: a ring of the 25 planes to swipe through, the select button under
// it that selects an owned plane, buys one for coins or tells how to win one from a boss,
// and the price tag beneath. A plane newly won from a boss is pointed at until centred.
#include <string>

#include "core/button.h"
#include "core/game.h"
#include "core/screen_widget.h"
#include "engine/color.h"

namespace zv {

constexpr double kGarageItemY = 380;
constexpr double kGarageButtonY = 920;
constexpr double kPriceTagY = 670;

// The controller: opens the screen, sparkles under the finger and swipes the ring.
struct trg_shop_garage : GameObject {
  ZV_OBJECT(trg_shop_garage, GameObject)
  double xxx = 0;    // last touch x of the swipe
  double ttt = 300;  // seconds the active bonus card lasts

  void create() override;
  void step() override;
  void draw() override;
};

// The title above the ring.
struct ui_logo_shop_garage : ui_mother {
  ZV_OBJECT(ui_logo_shop_garage, ui_mother)
  void create() override;
};

// Button pictures of `bt_plane_slt`.
enum PlaneButtonPicture { pic_selected = 0, pic_owned = 1, pic_for_coins = 2, pic_boss = 3 };

// Price-tag pictures of `ui_cost`.
enum PriceTagPicture { tag_price = 0, tag_selected = 1, tag_condition = 2 };

// One plane of the ring (parent of bt_avt0 .. bt_avt24). While the screen's widgets are
// hidden (opacity 0) it stays hidden; otherwise its opacity says whether it is the offer.
struct mother_avt : ui_mother {
  ZV_OBJECT(mother_avt, ui_mother)
  int avt = 0;
  double lock = 0;       // 1 = owned
  double cost = 0;       // price in coins
  std::string condition_text;  // how it is won, for planes won from bosses
  double condition = 0;  // 0 bought with coins, 1 won from a boss
  std::string name, word1, word2;
  Color c1, c2, c3, c4;  // line colour and shadow, name colour and shadow
  double spd = 0;        // animation while centred
  bool centred = false;

  void create() override;
  void step() override;
  void reload_texts() override;

  // Makes this plane the offer of the select button and the price tag.
  void offer(bool at_creation);
};

#define ZV_PLANE_ITEM(n)                          \
  struct bt_avt##n : mother_avt {                 \
    ZV_OBJECT(bt_avt##n, mother_avt)              \
    bt_avt##n() { avt = n; }                      \
  };
ZV_PLANE_ITEM(0) ZV_PLANE_ITEM(1) ZV_PLANE_ITEM(2) ZV_PLANE_ITEM(3) ZV_PLANE_ITEM(4)
ZV_PLANE_ITEM(5) ZV_PLANE_ITEM(6) ZV_PLANE_ITEM(7) ZV_PLANE_ITEM(8) ZV_PLANE_ITEM(9)
ZV_PLANE_ITEM(10) ZV_PLANE_ITEM(11) ZV_PLANE_ITEM(12) ZV_PLANE_ITEM(13) ZV_PLANE_ITEM(14)
ZV_PLANE_ITEM(15) ZV_PLANE_ITEM(16) ZV_PLANE_ITEM(17) ZV_PLANE_ITEM(18) ZV_PLANE_ITEM(19)
ZV_PLANE_ITEM(20) ZV_PLANE_ITEM(21) ZV_PLANE_ITEM(22) ZV_PLANE_ITEM(23) ZV_PLANE_ITEM(24)
#undef ZV_PLANE_ITEM

// Creates the ring item of plane `avt` (0..24); null for any other number.
mother_avt* create_plane_item(World& w, int avt, double x, double y);

// The select / buy button.
struct bt_plane_slt : bt_mother {
  ZV_OBJECT(bt_plane_slt, bt_mother)
  int avt = 0;                       // the centred plane
  InstanceId ins = kNoInstance;      // its ring item
  InstanceId tag = kNoInstance;      // the price tag
  double cost = 0;
  std::string name, word1, word2;
  Color c1, c2, c3, c4;
  double ttt = 0;  // pointer blink clock
  Color ccc;       // pointer colour
  double tip = 0;  // pointer shift

  void create() override;
  void step() override;
  void draw() override;
  void action() override;

 private:
  void draw_pointer();
};

// The price tag under the select button.
struct ui_cost : ui_mother {
  ZV_OBJECT(ui_cost, ui_mother)
  std::string cost;  // the price, or how the plane is won
  double slt = 0;    // 1 = shown

  void create() override;
  void draw() override;
};

// Which way the pointer to plane `target` points with plane `centred` in the middle:
// -1 left, 1 right, 0 none (the target is centred).
int pointer_side(int target, int centred);

// The how-to-win message of boss plane `avt` in the game's language.
std::string win_message(const Game& g, int avt);

}  // namespace zv
