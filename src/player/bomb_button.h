#pragma once
// The bomb button `bt_bomb`, beside the plane's start position on the side the `left`
// setting names. A touch that goes down strictly inside its square fires a bomb: a blast
// at the room centre, then 1200 frames of cooldown shown by the overlay (bomb_cooldown.h).
// It is not frozen by the pause, so its cooldown runs on and it still answers touches.
#include "core/game.h"
#include "core/screen_widget.h"

namespace zv {

constexpr double kBombButtonY = 956;
constexpr double kBombCooldown = 1200;

// Where the button and its overlay sit for a `left` setting (-1 left, 1 right).
double bomb_button_x(double left);

struct bt_bomb : ui_mother {
  ZV_OBJECT(bt_bomb, ui_mother)
  double left = -1;  // the setting in force when last placed
  double ttt = 0;    // light-up ring, down by 3 a frame
  double ttt2 = 30;  // firing ring, up by 3 a frame to 30 (idle)
  double cd = 0;     // cooldown frames left
  double size = 0;   // half the drawn width: the touch square's half side

  void create() override;
  void draw() override;  // touches, rings, cooldown and side all run here, after every step

  // A collected bomb lights the button and sets `ttt` for the light-up ring.
  void set_field(const std::string& name, double value) override;

 private:
  bool lit() const;
  void fire();
  void grey_out();
  bool touched_inside() const;
};

}  // namespace zv
