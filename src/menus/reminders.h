#pragma once
// The reminder notification. trg_push schedules one reminder three hours ahead and
// goes; trg_repush withdraws every pending reminder of the game each time the
// platform delivers a notification, for two deliveries.
//
// Where the game uses them: opening the gift box starts its three-hour wait, and
// the box's row creates a trg_push, so the player hears when the next gift is ready.
// Start-up creates a lasting trg_repush: a reminder delivered at start-up (the
// player is back) withdraws the others still pending.
#include "core/game.h"

namespace zv {

// The data that marks the game's reminders; withdrawal selects by it.
constexpr const char* kReminderData = "skip";
constexpr const char* kReminderTitle = "Zorvane";
constexpr double kReminderDelayDays = 3.0 / 24;

struct trg_push : GameObject {
  ZV_OBJECT(trg_push, GameObject)
  void create() override;
  void step() override { destroy(); }
};

struct trg_repush : GameObject {
  ZV_OBJECT(trg_repush, GameObject)
  double ttt = 1;  // deliveries it will still handle after the next one

  void step() override;  // takes the deliveries gathered since the last frame
  void delivered();
};

}  // namespace zv
