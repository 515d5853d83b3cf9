#pragma once
// The way into the garage from the home, game-over and upgrade screens. While a plane
// newly won from a boss waits in the garage it flashes once when it appears and says so
// under itself.
#include "progression/entry_button.h"

namespace zv {

struct bt_shop_garage : shop_entry_button {
  ZV_OBJECT(bt_shop_garage, shop_entry_button)

  void create() override;
  void action() override;
  bool news() const override { return gs().new_avt != 0; }
};

}  // namespace zv
