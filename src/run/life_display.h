#pragma once
// The plane's hit points at the top left of a run: a heart and the count beside it.
// It shows nothing while there is no plane, frozen or not.
#include "core/game.h"

namespace zv {

struct ui_life : GameObject {
  ZV_OBJECT(ui_life, GameObject)
  void create() override;
  void draw() override;
};

}  // namespace zv
