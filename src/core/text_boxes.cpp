#include "core/text_boxes.h"

#include <algorithm>
#include <cstring>

#include "core/screen_layout.h"
#include "core/text_draw.h"

namespace zv {

namespace {

struct Entry {
  const char* section;
  const char* key;  // a trailing '*' matches every key that starts with the rest
  TextBox box;
};

constexpr double kLine = 36;  // the height of one line at scale 1

// clang-format off
const Entry kBoxes[] = {
    // The label beside the revive button's play icon, shrunk to fit.
    {"bt_relive_free", "text0", {92, 44, 1, 0.55}},
    {"bt_relive_free", "text2", {600, kLine, 0.8, 0.6}},
    // Above the sensitivity slider, over its whole travel.
    {"ui_ctrl_pannel", "text0", {520, kLine, 1, 0.7}},
    // Above the music and effects tracks, which stand side by side.
    {"ui_volume_pannel", "text*", {290, kLine, 1, 0.6}},
    // The quit confirmation: its question, the reassurance under it, and its two keys
    // (within the key face, clear of its rim).
    {"ui_quit_panel", "text0", {490, 1.3 * kLine, 1.3, 0.8}},
    {"ui_quit_panel", "text1", {490, 3 * kLine, 1, 1, true}},
    {"ui_quit_panel", "text2", {200, kLine, 1, 0.6}},
    {"ui_quit_panel", "text3", {200, kLine, 1, 0.6}},
    // The controls panel: its heading, then each row's action over its keys.
    {"ui_controls", "text0", {560, 1.3 * kLine, 1.3, 0.8}},
    {"ui_controls", "text1", {560, kLine, 0.85, 0.6}},
    {"ui_controls", "text2", {560, kLine, 1, 0.7}},
    {"ui_controls", "text3", {560, kLine, 0.85, 0.6}},
    {"ui_controls", "text4", {560, kLine, 1, 0.7}},
    {"ui_controls", "text5", {560, kLine, 0.85, 0.6}},
    {"ui_controls", "text6", {560, kLine, 1, 0.7}},
    {"ui_controls", "text7", {560, kLine, 0.85, 0.6}},
    {"ui_controls", "text8", {560, kLine, 1, 0.7}},
    {"ui_controls", "text9", {560, kLine, 0.85, 0.6}},
    {"ui_controls", "text10", {560, kLine, 1, 0.7}},
    {"ui_controls", "text11", {560, kLine, 0.85, 0.6}},
    {"ui_controls", "text12", {560, kLine, 1, 0.7}},
    // Splash tips, under the splash picture (its foot at 830): from 834 down to 10 above the
    // room's foot, behind their "TIP: " heading.
    {"trg_begin", "text0*", {kPlayfieldWidth - 60, kRoomHeight - 10 - 834, 1, 1, true, "text2"}},
    {"ui_logo_gameover", "text1", {2 * 280 - 70, 5 * kLine, 1, 1, true}},
    {"ui_board_blue_text", "text2", {2 * 290 - 70, 5 * kLine, 1, 1, true}},
    // The tutorial's messages, inside the narrowest view of the playfield. The last starts
    // at 300 and rises 125 units: half of it must stay 10 units under the room's top.
    {"trg_new", "text*", {540, 2 * (300 - 125 - 10), 1.5, 1.2, true}},
    // The guided tips at their widest, across the playfield less 20 each side (moved in
    // from the edge when a word is wide).
    {"trg_tips", "text*", {kPlayfieldWidth - 40, 8 * 1.2 * kLine, 1.2, 1.2, true}},
    // The coins-doubling offer row: from its text's start (100 left of the middle; 110 or,
    // in CJK, 90 with the offer) to 12 short of the playfield's right edge.
    {"ui_board_green_text", "text0", {320 - 12 + 100, 1.1 * kLine, 1.1, 0.7}},
    {"ui_board_green_text", "text1", {320 - 12 + 90, 1.1 * kLine, 1.1, 0.7}},
    // The gift row's words: "ready" between its icon and the row's end; the wait's words
    // from 100 right of the middle to 12 short of the playfield's edge; with the advert
    // offer, "or" between the time and the badge and the reward's word right of the badge.
    {"ui_board_blue_text", "text1", {240, 1.1 * kLine, 1.1, 0.7}},
    {"ui_board_blue_text", "text4", {320 - 12 - 100, 1.1 * kLine, 1.1, 0.6}},
    {"ui_board_blue_text", "text0", {2 * (100 - 42 - 20), kLine, 1, 0.6}},
    {"ui_board_blue_text", "text3", {2 * (190 - 100 - 42), kLine, 1, 0.6}},
    // The rating request's keys, inside the wide key: yes (the results panel's request) and no.
    {"ui_logo_gameover", "text2", {150, kLine, 1, 0.6}},
    {"ui_rate_panel", "text0", {150, kLine, 1, 0.6}},
    // The shop's upgrade name, from 95 left of the middle to 12 short of the playfield's
    // edge; its "complete" line across the playfield less 12 each side.
    {"ui_lit_buff", "text*", {320 - 12 + 95, 0.9 * kLine, 0.9, 0.6}},
    {"ui_cost_up", "text0", {kPlayfieldWidth - 24, 1.2 * kLine, 1.2, 0.7}},
    // The leaderboards' heading, across their panel (580 wide) less 20 each side.
    {"ui_leaderboards", "text0", {2 * 290 - 40, 1.4 * kLine, 1.4, 0.8}},
    // The falling-blocks boss's tip, centred 335 above the panel's middle and ending 10
    // above its picture (280 tall, centred): 2 x (335 - 140 - 10).
    {"ui_tip_tetris", "text0", {600, 2 * (335 - 140 - 10), 2, 1.4, true}},
};
// clang-format on

bool matches(const char* pattern, const std::string& key) {
  const size_t n = std::strlen(pattern);
  if (n > 0 && pattern[n - 1] == '*') return key.compare(0, n - 1, pattern, n - 1) == 0;
  return key == pattern;
}

}  // namespace

const TextBox kOpenScreenBox{kRoomWidth - 40, 8 * kLine, 1, 1};

const TextBox& text_box(const std::string& section, const std::string& key) {
  for (const Entry& e : kBoxes)
    if (section == e.section && matches(e.key, key)) return e.box;
  return kOpenScreenBox;
}

double fit_scale(Draw& d, const std::string& utf8, int font, const TextBox& box) {
  const double w = d.text_width(utf8, font), h = d.text_height(utf8, font);
  double scale = box.scale;
  if (w * scale > box.width && w > 0) scale = box.width / w;
  if (h * scale > box.height && h > 0) scale = std::min(scale, box.height / h);
  return std::max(scale, box.min_scale);
}

double wrapped_scale(Draw& d, const std::string& utf8, int font, const TextBox& box) {
  TextStyle st;
  st.font = font;
  // Down in small steps: the lines change with the scale, so the height is not linear in it.
  for (double scale = box.scale; scale > box.min_scale; scale -= 0.05) {
    st.xscale = st.yscale = scale;
    const std::string drawn = join_lines(wrap_text(d, utf8, st, box.width));
    if (d.text_height(drawn, font) * scale <= box.height + 0.5) return scale;
  }
  return box.min_scale;
}

void draw_fitted_text(Draw& d, double x, double y, const std::string& utf8, int font, const TextBox& box,
                      Color color, Color shadow) {
  TextStyle st;
  st.font = font;
  st.color = color;
  st.xscale = st.yscale = fit_scale(d, utf8, font, box);
  draw_text_shadowed(d, x, y, utf8, st, shadow);
}

std::string wrapped_text(Draw& d, const std::string& utf8, int font, const TextBox& box, double scale) {
  TextStyle st;
  st.font = font;
  st.xscale = st.yscale = scale;
  return join_lines(wrap_text(d, utf8, st, box.width));
}

std::string text_overflow(Draw& d, const std::string& utf8, int font, const TextBox& box) {
  std::string drawn = utf8;
  double scale = 1;
  if (box.wrapped) {
    scale = wrapped_scale(d, utf8, font, box);
    drawn = wrapped_text(d, utf8, font, box, scale);
  } else {
    scale = fit_scale(d, utf8, font, box);
  }
  const double w = d.text_width(drawn, font) * scale, h = d.text_height(drawn, font) * scale;
  if (w <= box.width + 0.5 && h <= box.height + 0.5) return "";
  return std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)) + " in " +
         std::to_string(static_cast<int>(box.width)) + "x" + std::to_string(static_cast<int>(box.height));
}

}  // namespace zv
