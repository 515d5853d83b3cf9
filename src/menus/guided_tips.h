#pragma once
// The guided tips after the tutorial: in the first normal run the pause menu opens by
// itself and three spotlights explain its controls, then the pause button flashes once the
// player has resumed; on the first game-over screen five spotlights explain its rows and
// buttons. A tip is read with a tap anywhere. The controller outlives screen changes until
// its last tip and is never saved.
#include <string>

#include "core/game.h"

namespace zv {

// The modal layer of the tips: no screen button answers in it.
constexpr double kTipsLayer = 4;

struct trg_tips : GameObject {
  ZV_OBJECT(trg_tips, GameObject)
  double mode = -5;  // the tip, -5 to 4
  double ttt = 30;   // frames before a tap is taken
  std::string txt[8];

  void create() override;
  void draw() override;
  void reload_texts() override;

 private:
  void first_run();
  void game_over();
  bool tapped() const;
  void spotlight(double x1, double y1, double x2, double y2);
  void tip_text(int key, double x, double y, double area_top);
};

}  // namespace zv
