#pragma once
// The leaderboards view of a provider that leaves drawing it to the game: one board
// at a time (the normal score, the boss rush, each boss's fastest defeat), best
// first with the day of each entry, paged with two arrows; layer 1, the screen's
// widgets hidden meanwhile.
#include <string>
#include <vector>

#include "core/button.h"
#include "core/screen_widget.h"
#include "platform/services.h"

namespace zv {

void open_leaderboards_view(Game& g, std::vector<Leaderboard> boards);
void close_leaderboards_view(Game& g);

// How a board's entries read: a score as a whole number, a time in seconds.
std::string leaderboard_value_text(double value, bool is_time, const std::string& seconds_suffix);

struct ui_leaderboards : ui_mother {
  ZV_OBJECT(ui_leaderboards, ui_mother)
  std::vector<Leaderboard> boards;
  double page = 0;
  std::string txt0, txt1, txt2, txt3, txt4, txt5;

  void create() override;
  void draw() override;
  void turn(int by);
  // The title of board `i`: score, boss rush or the boss's fastest time.
  std::string board_title(size_t i) const;
  bool board_is_time(size_t i) const;
};

// Turns the view's page by `dir` (-1 or 1); layer 1.
struct bt_rank_page : bt_mother {
  ZV_OBJECT(bt_rank_page, bt_mother)
  double dir = 1;
  void create() override;
  void action() override;
};

struct bt_back_rank : bt_mother {
  ZV_OBJECT(bt_back_rank, bt_mother)
  void create() override;
  void action() override { close_leaderboards_view(game()); }
};

}  // namespace zv
