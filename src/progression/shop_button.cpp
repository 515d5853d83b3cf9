/*
 * Opens the upgrade shop and keeps the entry's news flag in step with the wallet.
 */
#include "progression/shop_button.h"

#include "core/rooms.h"
#include "engine/world.h"
#include "progression/upgrade_tracks.h"

namespace zv {

void bt_shop_up::create() {
  recheck();
  set_up("s_bt_shop_up");
}

// The flag is a snapshot, so code that changes the gold must ask for a new look.
void bt_shop_up::recheck() { new_ = any_upgrade_affordable(gs()) ? 1 : 0; }

void recheck_shop_entries(World& w) {
  w.each<bt_shop_up>([](bt_shop_up& b) { b.recheck(); });
}

void bt_shop_up::action() { world().goto_room(room_shop_up); }

}  // namespace zv
