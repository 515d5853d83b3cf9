#pragma once
// What the two offer rows of the game-over screen share: the band across the playfield
// that sets up its row, texts drawn in three colour layers, the wiggle of an icon that
// asks to be touched, and the highlight that now and then sweeps along a row.
#include <string>

#include "core/game.h"
#include "core/screen_widget.h"
#include "core/widget_depth.h"
#include "engine/draw.h"

namespace zv {

constexpr double kRowDepth = ui_depth(-22);

// A band: its picture stretched across the playfield from its left end.
struct board_band : ui_mother {
  ZV_OBJECT(board_band, ui_mother)
  void create() override;
  void draw() override;

 protected:
  void set_picture(const char* name);
};

// Three copies of a text, bottom to top in c1, c2, c3 (the layers 5 units apart; in the
// CJK layout 2 apart and less raised).
void draw_layered(GameObject& row, double x, double y, const std::string& text, double scale, HAlign align, Color c1,
                  Color c2, Color c3);

// The row's icon (its own picture, or `pic`) at (ix, row y), tilted by `angle`.
void draw_icon(GameObject& row, double ix, double angle, const Sprite* pic = nullptr);

// The scale, at most `scale`, at which the text fits in `max_width`.
double fit_scale(GameObject& row, const std::string& text, double scale, double max_width);
// The scale of the row's text `key` from its box in the text-box table, in no more than
// `room` (the box's width where the layout gives less).
double boxed_scale(GameObject& row, const std::string& text, const std::string& key, double room);
// The same at `scale` instead of the box's own, for rows whose layouts draw at two sizes.
double boxed_scale(GameObject& row, const std::string& text, const std::string& key, double scale, double room);

// Counts `ttt` down, restarting at 60; returns the icon's tilt. While it wiggles it throws
// sparks around the icon at (px, py) unless an overlay is open.
double wiggle(GameObject& row, double& ttt, double px, double py);

// The highlight sweep along a row.
struct ui_board_blink : ui_mother {
  ZV_OBJECT(ui_board_blink, ui_mother)
  double ttt = -5;
  void create() override;
  void step() override;
};

// Starts a sweep at the row's height with chance 1 in 181, while no overlay is open.
void maybe_sweep(GameObject& row);

}  // namespace zv
