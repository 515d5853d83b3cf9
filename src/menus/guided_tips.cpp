#include "menus/guided_tips.h"

#include <algorithm>
#include <cmath>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/widget_depth.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/text_boxes.h"
#include "core/text_draw.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/tutorial.h"
#include "run/pause_button.h"
#include "run/pause_menu.h"

namespace zv {

namespace {

constexpr double kTipsDepth = ui_depth(-55);  // over widgets and messages, under the advert overlay
constexpr double kShade = 0.7;
constexpr double kTextMargin = 20;

struct GameOverTip {
  double x1, y1, x2, y2;  // the clear area, relative to the centre (edges: see below)
  int key;
  double tx, ty;
};

constexpr double kEdge = 1e9;  // stands for the playfield's edge

const GameOverTip kGameOverTips[5] = {
    {-kEdge, 480, kEdge, 580, 3, 0, 400},    // the gift-box board
    {-kEdge, 580, kEdge, 680, 4, 0, 500},    // the earnings board
    {150, 741, 250, 839, 5, 200, 700},       // the garage
    {-250, 741, -150, 839, 6, -150, 700},    // the upgrade shop
    {140, 871, kEdge, 1030, 7, 210, 1030},   // level choose
};

}  // namespace

void trg_tips::create() {
  depth = kTipsDepth;
  mode = -5;
  ttt = 30;
  reload_texts();
  sp_ach_new(game());
}

void trg_tips::reload_texts() {
  for (int i = 0; i < 8; ++i) txt[i] = text("text" + std::to_string(i));
}

bool trg_tips::tapped() const { return approx_le(ttt, 0) && world().input().any_pressed(); }

void trg_tips::draw() {
  if (mode < 0) first_run();
  else if (world().room() == room_over) game_over();
}

void trg_tips::first_run() {
  Game& g = game();
  GameState& s = gs();
  World& w = world();
  const int tip = static_cast<int>(std::lround(mode));
  if (tip != -1 && ttt > 0) ttt -= 1;
  switch (tip) {
    case -5:
      if (w.room() == room_game && w.count<bt_pause>() > 0) {
        mode = -4;
        s.ui = kTipsLayer;
        open_pause_menu(g, kTipsLayer);
      }
      break;
    case -4:
      spotlight(s.edge_l, 560, s.edge_r, 760);
      tip_text(0, kRoomCentre, 500, 560);
      if (tapped()) {
        mode = -3;
        ttt = 15;
      }
      break;
    case -3:
      spotlight(kRoomCentre - 50, 751, kRoomCentre + 50, 849);
      tip_text(1, kRoomCentre, 700, 751);
      if (tapped()) {
        mode = -2;
        ttt = 15;
      }
      break;
    case -2:
      spotlight(s.edge_l, 850, s.edge_r, 1050);
      tip_text(2, kRoomCentre, 800, 850);
      if (tapped()) {
        mode = -1;
        ttt = 90;
        s.ui = 1;  // the pause menu answers again
      }
      break;
    case -1: {
      if (ttt <= 0 || approx_eq(ttt, 0)) {
        mode = 0;
        break;
      }
      bt_pause* button = w.first<bt_pause>();
      if (!button) break;
      ttt -= 10;
      const double a = 1 - ttt / 60;
      Draw& d = w.draw();
      const double r1 = ttt * 3, r2 = ttt * 2;
      d.rect(button->x - r1, button->y - r1, button->x + r1, button->y + r1, kBlue, a, false);
      d.rect(button->x - r2, button->y - r2, button->x + r2, button->y + r2, kCyan, a, false);
      break;
    }
    default: break;
  }
}

void trg_tips::game_over() {
  GameState& s = gs();
  if (approx_eq(s.ui, 0)) s.ui = kTipsLayer;
  if (ttt > 0) ttt -= 1;
  const int tip = std::clamp(static_cast<int>(std::lround(mode)), 0, 4);
  const GameOverTip& t = kGameOverTips[tip];
  auto at = [&](double dx) {
    if (dx <= -kEdge) return s.edge_l;
    if (dx >= kEdge) return s.edge_r;
    return kRoomCentre + dx;
  };
  spotlight(at(t.x1), t.y1, at(t.x2), t.y2);
  tip_text(t.key, kRoomCentre + t.tx, t.ty, t.y1);
  if (!tapped()) return;
  if (tip < 4) {
    mode = tip + 1;
    ttt = 15;
    return;
  }
  destroy();
  s.ui = 0;
  sp_ach_new(game());
}

void trg_tips::spotlight(double x1, double y1, double x2, double y2) {
  const GameState& s = gs();
  Draw& d = world().draw();
  d.rect(s.edge_l, 0, s.edge_r, y1, kBlack, kShade, false);
  d.rect(s.edge_l, y2, s.edge_r, kRoomHeight, kBlack, kShade, false);
  d.rect(s.edge_l, y1, x1, y2, kBlack, kShade, false);
  d.rect(x2, y1, s.edge_r, y2, kBlack, kShade, false);
}

// White, in the language's full font, wrapped and kept inside the playfield: a tip beside a
// button near the edge is narrower, and moves in when even that is too wide.
void trg_tips::tip_text(int key, double x, double y, double area_top) {
  const GameState& s = gs();
  Draw& d = world().draw();
  const TextBox& box = text_box("trg_tips", "text" + std::to_string(key));
  const double scale = box.scale;
  TextStyle st;
  st.font = tutorial_font(s.txt, font());
  st.xscale = st.yscale = scale;
  const double field = std::min(box.width, s.edge_r - s.edge_l - 2 * kTextMargin);
  const double room = 2 * std::min(x - s.edge_l, s.edge_r - x) - 2 * kTextMargin;
  const double width = std::max(room, field / 2);
  const std::vector<std::string> lines = wrap_text(d, txt[key], st, width);
  double widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, d.text_width(l, st.font) * scale);
  const double half = widest / 2 + kTextMargin;
  x = half * 2 > s.edge_r - s.edge_l ? kRoomCentre : std::clamp(x, s.edge_l + half, s.edge_r - half);
  const double line = d.text_height("A", st.font) * scale;
  const double tall = line * static_cast<double>(lines.size());
  // A tip above its lit area keeps its last line where a single line would be, so longer
  // wordings grow upward, away from the control they explain.
  if (y < area_top) y -= (tall - line) / 2;
  y = std::min(y, kRoomHeight - kTextMargin - tall / 2);
  d.text(x, y, join_lines(lines), st);
}

}  // namespace zv
