#pragma once
// The home screen's title: the wordmark flickers in while the emblem behind it fades
// up; when the wordmark settles, a white flash fades out, the crest above it appears
// and the start button and the gift-box board are put on the screen.
#include "core/game.h"
#include "core/screen_widget.h"
#include "core/widget_depth.h"

namespace zv {

// The wordmark. Its counter falls from 45 (and rests at -31); the title blinks at
// 29..24 and stays from 0, when the rest of the screen is created.
struct ui_logo3 : ui_mother {
  ZV_OBJECT(ui_logo3, ui_mother)
  double ttt = 45;

  void create() override;
  void step() override;
};

// The emblem: fades in over 45 draws, then flashes the playfield white for 15.
struct ui_logo2 : ui_mother {
  ZV_OBJECT(ui_logo2, ui_mother)
  double ttt = -45;

  void create() override;
  void draw() override;
};

// The crest with a glint that comes round every 150 to 180 frames.
struct ui_logo1 : ui_mother {
  ZV_OBJECT(ui_logo1, ui_mother)
  double ttt = 0;

  void create() override;
  void step() override;
};

constexpr double kTitleDepth = ui_depth(-10);

}  // namespace zv
