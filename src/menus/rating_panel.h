#pragma once
// The store-rating dialog where the platform has none: a panel over the game-over
// screen with the dialog's title and message, a button that opens the store page
// and one that declines; layer 1, the screen's widgets hidden meanwhile. It waits for
// any open layer to close first.
#include <string>

#include "core/button.h"
#include "core/screen_widget.h"
#include "platform/services.h"

namespace zv {

void open_rating_panel(Game& g, const RatingDialogRequest& request);

struct ui_rate_panel : ui_mother {
  ZV_OBJECT(ui_rate_panel, ui_mother)
  RatingDialogRequest request;
  double shown = 0;  // 1 once its layer is open
  std::string txt0;  // the decline caption

  void create() override;
  void step() override;
  void draw() override;
  void close();
};

// The dialog's two answers; `yes` 1 opens the store page first.
struct bt_rate_answer : bt_mother {
  ZV_OBJECT(bt_rate_answer, bt_mother)
  double yes = 0;
  std::string word;
  void create() override;
  void action() override;
  void draw() override;
};

}  // namespace zv
