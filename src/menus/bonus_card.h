#pragma once
// The bonus card the gift box reveals: it grows in with a flip, drifts on a small circle
// beside its two buttons, and flies off when taken. Taking it starts its wall-clock time;
// the doubling button first shows a rewarded advert that makes the card last 15 minutes
// instead of 5 (the advert controller pays by setting the card's `up` and the button's `get`).
#include <string>

#include "core/button.h"
#include "core/screen_widget.h"

namespace zv {

struct ui_card : ui_mother {
  ZV_OBJECT(ui_card, ui_mother)
  double size = 0;   // growth, 0 to 1
  double move = -1;  // -1 while shown, 0 once taken
  double step_ = 0;  // rise per frame when leaving
  double up = 0;     // frames of celebration left after the advert
  double ttt = 0;

  void create() override;
  void draw() override;
  void pressed() override;
  void set_field(const std::string& name, double value) override;

  bool grown() const;
  // Starts the card's flight away: the card is taken.
  void take();

 private:
  void grow();
  void circle();
  void leave();
  void draw_duration();
  void celebrate();
};

// Takes the card as it is.
struct bt_card_get : bt_mother {
  ZV_OBJECT(bt_card_get, bt_mother)
  std::string txt0;
  void create() override;
  void draw() override;
  void action() override;
};

// Shows a rewarded advert that makes the card last three times as long.
struct bt_card_x2 : bt_mother {
  ZV_OBJECT(bt_card_x2, bt_mother)
  double get = 0;  // 1 once the advert's reward has been paid
  double ttt = 0;  // blink counter
  std::string txt0, txt1;
  void create() override;
  void draw() override;
  void action() override;
  void set_field(const std::string& name, double value) override;
};

// The picture of a card kind (1 to 5).
std::string card_picture(double card);

}  // namespace zv
