#pragma once
// The language switch of the settings panel: English <-> traditional Chinese, at once.
#include "core/button.h"

namespace zv {

struct bt_language : bt_mother {
  ZV_OBJECT(bt_language, bt_mother)
  void create() override;
  void pressed() override;
  void released() override {}
  void step() override {}
};

}  // namespace zv
