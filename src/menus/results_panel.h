#pragma once
// The results of the run on the game-over screen: score, mode, record and coins earned.
// On creation it checks the record once and posts the score; it outlives the screen so
// that coming back from the shop or garage shows the same results, and goes when the
// next run's plane exists.
#include <string>

#include "core/game.h"
#include "core/screen_widget.h"

namespace zv {

// A new record shows for this many frames before its celebration.
constexpr double kRecordDelay = 10;
// Store-rating dialog: only for a record above this score.
constexpr double kRatingMinScore = 500;

struct RecordCheck {
  bool record = false;
  double best = 0;  // the record after the check
};

// Compares the run's score with the best of its mode (boss rush: `best_bsmd` only),
// writes a new best, and posts the score to the mode's leaderboard either way.
RecordCheck check_record(Game& g);

struct ui_logo_gameover : ui_mother {
  ZV_OBJECT(ui_logo_gameover, ui_mother)
  std::string txt0, txt1, txt2, txt3, txt4, txt5, txt6;
  double best = 0;
  double earn = 0;
  double best_t = 0;  // frames to the new-record celebration
  double ttt = 0;     // blink of the new-record picture

  void create() override;
  void draw() override;
  void reload_texts() override;

 private:
  void celebrate();
};

}  // namespace zv
