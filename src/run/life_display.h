#pragma once
// The plane's hit points at the top left of a run: a heart and the count beside it.
// It shows nothing while there is no plane, frozen or not.
#include "core/game.h"
#include "core/screen_widget.h"

namespace zv {

struct ui_life : ui_mother {
  ZV_OBJECT(ui_life, ui_mother)
  void create() override;
  void draw() override;
};

}  // namespace zv
