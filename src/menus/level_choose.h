#pragma once
// A run that starts later: eight starting levels, each two stages before a boss. The
// level-choose button unlocks with the first run that scores and opens the level-choose
// screen, a list the player drags up and down. A starting level is bought once, in
// order; every start at it then costs coins again, or a rewarded advert.
#include <string>

#include "core/button.h"

namespace zv {

constexpr int kStartingLevels = 8;
constexpr double kListRange = 1600;      // how far the list can be pulled down
constexpr double kListSpringBack = 10;   // per frame, once let go outside the range
constexpr double kListDragLimit = 100;   // per frame
constexpr double kListPressLimit = 900;  // a level button lower than this cannot be pressed
constexpr double kLevelStartLayer = 2;

// Starting level L = 0..7 (shown as L + 1).
double starting_stage(int L);        // game-state `up`: 5 L + 3, two stages before a boss
double starting_difficulty(int L);   // game-state `level`: floor(sqrt(5 up))
double level_unlock_price(int L);    // 2000 L
double level_start_price(int L);     // 500 (L + 1)
// Sets game-state `up`, `level` and `boss` for a run that starts at level L.
void set_up_level_start(GameState& gs, int L);
// The level's name, as the list and the start message show it.
std::string starting_level_name(const Game& g, int L);

// Whether the first-run guided tips are on screen (they hold back the unlock flash).
bool guided_tips_running(const World& w);

// The home and game-over screens' button to the level list. Frame 0 locked, 1 open.
struct bt_lv_skip : bt_mother {
  ZV_OBJECT(bt_lv_skip, bt_mother)
  double ttt = 0;  // unlock flash: 90 when due, down by 5 a frame while no tips run
  void create() override;
  void action() override;
  void draw() override;
};

// The screen's controller: the title, the drag that scrolls the list, the touch
// sparkle; it stands where the bonus-card strip's icon goes.
struct trg_lv_choose : GameObject {
  ZV_OBJECT(trg_lv_choose, GameObject)
  double ttt = 300;  // seconds the active bonus card lasts
  double last_y = 0; // the finger's y in the last frame of a drag
  std::string txt0;
  void create() override;
  void step() override;
  void draw() override;

 private:
  void drag();
};

// What the eight level buttons share; each kind only says which level it is.
struct mother_lv_choose : bt_mother {
  ZV_OBJECT(mother_lv_choose, bt_mother)
  double level = 0;  // L
  double lock = 0;   // 1 once bought
  double lock2 = 0;  // 1 once the level before is bought (always for L 0)
  double yyy = 0;    // its starting y; the list's offset is y - yyy
  double cost = 0;   // the unlock price
  std::string txt1, txt2;  // its name; the "buy the level before first" text
  void create() override;
  void pressed() override;
  void action() override;
  void draw() override;

 protected:
  void start_as(int L);

 private:
  void scroll();
  void buy();
};

struct bt_lv_choose0 : mother_lv_choose {
  ZV_OBJECT(bt_lv_choose0, mother_lv_choose)
  void create() override { start_as(0); }
};
struct bt_lv_choose1 : mother_lv_choose {
  ZV_OBJECT(bt_lv_choose1, mother_lv_choose)
  void create() override { start_as(1); }
};
struct bt_lv_choose2 : mother_lv_choose {
  ZV_OBJECT(bt_lv_choose2, mother_lv_choose)
  void create() override { start_as(2); }
};
struct bt_lv_choose3 : mother_lv_choose {
  ZV_OBJECT(bt_lv_choose3, mother_lv_choose)
  void create() override { start_as(3); }
};
struct bt_lv_choose4 : mother_lv_choose {
  ZV_OBJECT(bt_lv_choose4, mother_lv_choose)
  void create() override { start_as(4); }
};
struct bt_lv_choose5 : mother_lv_choose {
  ZV_OBJECT(bt_lv_choose5, mother_lv_choose)
  void create() override { start_as(5); }
};
struct bt_lv_choose6 : mother_lv_choose {
  ZV_OBJECT(bt_lv_choose6, mother_lv_choose)
  void create() override { start_as(6); }
};
struct bt_lv_choose7 : mother_lv_choose {
  ZV_OBJECT(bt_lv_choose7, mother_lv_choose)
  void create() override { start_as(7); }
};

// Leaves the level list: home, or the game-over screen the player came from.
struct bt_back_lv_skip : bt_mother {
  ZV_OBJECT(bt_back_lv_skip, bt_mother)
  void create() override;
  void action() override;
};

}  // namespace zv
