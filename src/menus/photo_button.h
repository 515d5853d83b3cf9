#pragma once
// The photo button of the game-over screen: the run's photos as a small tilted stack
// with a blinking caption. Pressing it opens the gallery (layer 2) over the hidden
// screen widgets. It lives on across screens until the next run has a plane.
#include <string>

#include "core/button.h"

namespace zv {

struct bt_photo : bt_mother {
  ZV_OBJECT(bt_photo, bt_mother)
  int spr0 = -1, spr1 = -1, spr2 = -1;  // pictures of the three photos; -1: none
  double ttt = 0;                       // caption blink
  std::string txt0;

  void create() override;
  void reload_texts() override;
  // Acts at once, only in layer 0 and on the game-over screen.
  void pressed() override;
  void released() override {}
  void step() override;
  void draw() override;
  void destroyed() override;

  void open_gallery();
};

// True once a photo object has outlived its game-over screen: a new run has its plane.
bool photo_outlived(const GameObject& o);

}  // namespace zv
