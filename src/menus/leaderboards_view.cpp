/*
 * Shows a provider's boards in one panel, a page at a time. Opening hides the screen's widgets,
 * gives the boards to the view and raises the layer to 1; closing undoes all of that, so the two
 * belong together. The arrows only change the view's page number, and draw works out the board,
 * title and rows from it each frame.
 */
#include "menus/leaderboards_view.h"

#include <cmath>
#include <cstdio>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/text_boxes.h"
#include "core/text_draw.h"
#include "core/widget_depth.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/offer_rows.h"
#include "menus/panel_frame.h"
#include "platform/device_facts.h"

namespace zv {

namespace {

constexpr double kViewDepth = ui_depth(-18);  // under its own buttons
constexpr double kTop = 150, kBottom = 930;
constexpr double kHalfWidth = 290;
constexpr double kFirstRow = 330, kRowStep = 52;
constexpr double kArrowX = 230, kTitleRoom = 2 * kArrowX - 110;
constexpr Color kGold{255, 220, 60}, kRowInk{200, 210, 255};

// "Boss % — fastest" with the boss's number in place of %.
std::string with_number(const std::string& pattern, int n) {
  std::string out = pattern;
  size_t at = out.find('%');
  // A wording without the mark gets the number at its end, so the bosses' boards can still be told
  // apart.
  if (at == std::string::npos) return out + " " + std::to_string(n);
  return out.replace(at, 1, std::to_string(n));
}

}  // namespace

std::string leaderboard_value_text(double value, bool is_time, const std::string& seconds_suffix) {
  // Besides reading better than "nan", this keeps such a value from the integer cast below, where
  // it would be undefined.
  if (!std::isfinite(value)) return "-";
  if (!is_time) return std::to_string(static_cast<long long>(std::floor(value)));
  // Posted in hundredths of a second.
  char buf[48];
  // Cut to a whole hundredth first, so printing never rounds a time up: 4217.8 reads 42.17.
  std::snprintf(buf, sizeof buf, "%.2f", std::floor(value) / 100);
  return buf + seconds_suffix;
}

void open_leaderboards_view(Game& g, std::vector<Leaderboard> boards) {
  World& w = *g.world;
  // A second request while the view is open is dropped along with its boards; otherwise two sets
  // of widgets would lie on each other.
  if (w.count<ui_leaderboards>() > 0) return;
  hide_screen_widgets(w);
  ui_leaderboards* v = w.create<ui_leaderboards>(kRoomCentre, 540);
  v->boards = std::move(boards);
  for (double dir : {-1.0, 1.0}) {
    bt_rank_page* arrow = w.create<bt_rank_page>(kRoomCentre + kArrowX * dir, 245);
    // One picture serves both arrows: a scale of -1 mirrors it for the left one.
    arrow->dir = arrow->image_xscale = dir;
  }
  w.create<bt_back_rank>(kRoomCentre, 1010);
  g.gs.ui = 1;
}

void close_leaderboards_view(Game& g) {
  World& w = *g.world;
  auto gone = [](Instance& i) { i.destroy(); };
  w.each<ui_leaderboards>(gone);
  w.each<bt_rank_page>(gone);
  w.each<bt_back_rank>(gone);
  show_screen_widgets(w);
  g.gs.ui = 0;
}

void ui_leaderboards::create() {
  depth = kViewDepth;
  txt0 = text("text0");
  txt1 = text("text1");
  txt2 = text("text2");
  txt3 = text("text3");
  txt4 = text("text4");
  txt5 = text("text5");
}

void ui_leaderboards::turn(int by) {
  const double n = static_cast<double>(boards.size());
  if (n < 1) return;
  // Adding n keeps the sum from going negative when stepping back: with 10 boards, page 0 turned
  // by -1 gives fmod(9, 10) = 9, and page 9 turned by 1 gives fmod(20, 10) = 0.
  page = std::fmod(page + by + n, n);
}

// The boards must arrive in a fixed order: score, boss rush, then the bosses' times. Another order
// would give them wrong titles and units.
bool ui_leaderboards::board_is_time(size_t i) const { return i >= 2; }

std::string ui_leaderboards::board_title(size_t i) const {
  if (i == 0) return txt1;
  if (i == 1) return txt2;
  // Board 2 is the first boss's, so it is titled with number 1.
  return with_number(txt3, static_cast<int>(i) - 1);
}

void ui_leaderboards::draw() {
  Draw& d = world().draw();
  const bool cjk = approx_eq(gs().language, 1);
  const double l = x - kHalfWidth, r = x + kHalfWidth;
  draw_panel_frame(d, l, kTop, r, kBottom, 0.92);

  TextStyle st;
  st.font = font();
  st.xscale = st.yscale = zv::fit_scale(d, txt0, st.font, text_box("ui_leaderboards", "text0"));
  draw_text_shadowed(d, x, kTop + 40, txt0, st, kGrey);
  if (boards.empty()) return;
  const size_t i = static_cast<size_t>(page) % boards.size();
  const std::string title = board_title(i);
  st.xscale = st.yscale = fit_scale(*this, title, 1, kTitleRoom);  // between the arrows
  st.color = kPanelEdge;
  draw_text_shadowed(d, x, 245, title, st, kBlack);

  const std::vector<LeaderboardRow>& rows = boards[i].rows;
  if (rows.empty()) {
    st.color = kRowInk;
    draw_text_shadowed(d, x, 540, txt4, st, kBlack);
    return;
  }
  st.xscale = st.yscale = cjk ? 0.9 : 1;
  // Ten rows at most: the tenth sits at 330 + 9 * 52 = 798, still inside the panel, which ends at
  // 930.
  for (size_t k = 0; k < rows.size() && k < 10; ++k) {
    const double ry = kFirstRow + kRowStep * static_cast<double>(k);
    if (k % 2 == 0) d.rect(l + 16, ry - kRowStep / 2 + 2, r - 16, ry + kRowStep / 2 - 2, kPanelEdge, 0.08, false);
    st.color = k == 0 ? kGold : kRowInk;
    st.halign = HAlign::left;
    draw_text_shadowed(d, l + 30, ry, std::to_string(k + 1) + ".", st, kBlack);
    draw_text_shadowed(d, l + 90, ry, leaderboard_value_text(rows[k].value, board_is_time(i), txt5), st, kBlack);
    st.halign = HAlign::right;
    draw_text_shadowed(d, r - 30, ry, date_text(rows[k].date_ole), st, kBlack);
  }
  st.halign = HAlign::center;
}

void bt_rank_page::create() {
  bt_mother::create();
  mode = 1;
  sprite = world().sprites().id_of("s_bt_rank_page");
  image_speed = 0;
}

void bt_rank_page::action() {
  // Only the sign of dir counts, so a press turns one page, which is also what keeps the sum in
  // turn() from going negative.
  world().each<ui_leaderboards>([this](ui_leaderboards& v) { v.turn(dir < 0 ? -1 : 1); });
}

void bt_back_rank::create() {
  bt_mother::create();
  mode = 1;
  sprite = world().sprites().id_of("s_bt_back2");
  image_speed = 0;
}

}  // namespace zv
