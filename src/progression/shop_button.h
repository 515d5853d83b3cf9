#pragma once
// The way into the upgrade shop from the home, game-over and garage screens. When it
// appears while some upgrade is within the wallet it flashes once and says so under itself.
#include "progression/entry_button.h"

namespace zv {

struct bt_shop_up : shop_entry_button {
  ZV_OBJECT(bt_shop_up, shop_entry_button)
  double new_ = 0;  // 1 while an upgrade is affordable (`new`)

  void create() override;
  void action() override;
  bool news() const override { return new_ == 1; }

  // Looks at the wallet again (coins were paid on this screen).
  void recheck();
};

// Every shop entry on the screen looks at the wallet again.
void recheck_shop_entries(World& w);

}  // namespace zv
