#pragma once
// The boss-clear panel: for six seconds over a dimmed playfield, the fight's grade, its
// time and the record in seconds, the score bonus and, when a plane was just won, a
// blinking new-plane line. It shows what its creator hands it.
#include <string>

#include "core/game.h"
#include "core/screen_widget.h"

namespace zv {

struct ui_rating : ui_mother {
  ZV_OBJECT(ui_rating, ui_mother)
  double ttt = 180;   // frames of life left
  double time = 0;    // the fight time, frames
  double best = 0;    // the record, frames
  std::string bonus;  // shown after txt3, such as "x 50%"
  double unlock = 0;  // 1: the fight just won a plane
  std::string txt0, txt1, txt2, txt3;

  void create() override;
  void draw() override;
  void reload_texts() override;
};

// Frames as seconds with two decimals: 599 frames read "19.97".
std::string seconds_text(double frames);

}  // namespace zv
