#pragma once
// The boss-mode button beside the start button, and its unlock: while boss mode is
// locked the button carries a padlock and opens an offer (layer 7) to unlock it for
// 20000 coins. Bought, the padlock wobbles, springs open and bursts, the button flashes
// into its unlocked look, and from then on it starts a boss rush.
#include <string>

#include "core/button.h"

namespace zv {

constexpr double kBossModePrice = 20000;
constexpr double kBossModeLayer = 7;
constexpr double kPadlockBelow = 95;     // the padlock hangs this far below the button
constexpr double kUnlockFlash = 45;      // the button's flash counter after the unlock
constexpr double kPadlockOpening = 40;   // the padlock's countdown after the purchase

// Frame 0 locked, 1 unlocked.
struct bt_start_boss : bt_mother {
  ZV_OBJECT(bt_start_boss, bt_mother)
  double ttt = 0;  // unlock flash, from 45 down by 5 a frame
  void create() override;
  void action() override;
  void draw() override;
};

// Frame 0 closed, 1 open. `ttt` is -1 until the purchase starts the opening.
struct ui_bsmd_lock : ui_mother {
  ZV_OBJECT(ui_bsmd_lock, ui_mother)
  double shake = 0;
  double ttt = -1;
  void create() override;
  void step() override;

 private:
  void burst_open();
};

// The offer's coin button: sets up the offer frame and its back button around itself.
struct bt_bsmd_buy : bt_mother {
  ZV_OBJECT(bt_bsmd_buy, bt_mother)
  double cost = kBossModePrice;
  double yyy = 0;  // its y once set up; the texts stay there while it sinks
  std::string txt0, txt1, txt2;
  void create() override;
  void action() override;
  void draw() override;
};

struct ui_bsmd_kuang : ui_mother {
  ZV_OBJECT(ui_bsmd_kuang, ui_mother)
  void create() override;
};

// Closes the offer; it also dims the screen under the offer.
struct bt_bsmd_back : bt_mother {
  ZV_OBJECT(bt_bsmd_back, bt_mother)
  void create() override;
  void action() override;
  void draw() override;
};

}  // namespace zv
