#pragma once
// The start panel of a bought level (layer 2): start with coins, start against a
// rewarded advert, or close it.
#include <string>

#include "core/button.h"

namespace zv {

struct ui_kuang_lv_choose : ui_mother {
  ZV_OBJECT(ui_kuang_lv_choose, ui_mother)
  double level = 0;  // the starting level L
  double cre = 0;    // 1 once its buttons exist
  std::string txt0, txt1;
  void create() override;
  void draw() override;
};

struct bt_lv_skip_coin : bt_mother {
  ZV_OBJECT(bt_lv_skip_coin, bt_mother)
  double level = 0;
  void create() override;
  void action() override;
  void draw() override;
};

// Frame 0 while no advert has been seen ready, then frame 1, wiggling now and then.
struct bt_lv_skip_ads : bt_mother {
  ZV_OBJECT(bt_lv_skip_ads, bt_mother)
  double level = 0;
  double ttt = 0;  // wiggle counter
  void create() override;
  void action() override;
  void draw() override;
};

struct bt_lv_skip_back : bt_mother {
  ZV_OBJECT(bt_lv_skip_back, bt_mother)
  void create() override;
  void action() override;
};

}  // namespace zv
