#pragma once
// The revive offer `ui_big_heart`: after the plane's first death of a run the world
// freezes and a beating heart counts ten seconds down over the score and the best
// score, with the two revive buttons and the back button below it. Either button
// revives through `revive()`; the countdown running out, or the back button, ends
// the run.
#include <string>

#include "core/game.h"
#include "core/screen_widget.h"
#include "core/widget_depth.h"

namespace zv {

constexpr double kOfferY = 450;
constexpr double kOfferFrames = 300;  // ten seconds
constexpr double kOfferDepth = ui_depth(-30);

struct ui_big_heart : ui_mother {
  ZV_OBJECT(ui_big_heart, ui_mother)
  double ttt = kOfferFrames;  // countdown
  double time = 0;            // heartbeat frame, 0..30
  std::string txt0;           // label of the best-score line

  void create() override;
  void draw() override;
};

// The title above the offer: a picture without behaviour.
struct ui_logo_continue : ui_mother {
  ZV_OBJECT(ui_logo_continue, ui_mother)
  void create() override;
};

// The heart's scale after heartbeat frame `time` (1..30): a slow swell, then two beats.
double heartbeat_scale(double time);

// Creates the offer and freezes the fight: monsters and hostiles, the plane's bullets,
// power-ups, the run controllers, the boss encounter and the bosses. Coins, effects and
// widgets keep running; looping effects stop and the fight and boss music duck.
void open_revive_offer(Game& g);

// What both revive buttons do: counts the revive, thaws the world, starts the half-speed
// lead-in, brings the music back, and puts a new shielded plane and pause button in the
// run in place of the offer.
void revive(Game& g);

}  // namespace zv
