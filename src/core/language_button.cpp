#include "core/language_button.h"

#include "core/language.h"
#include "core/sound_names.h"
#include "engine/world.h"

namespace zv {

void bt_language::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_language");
  image_speed = 0;
  image_index = (gs().txt == "cn.ini" || gs().txt == "cn_t.ini") ? 1 : 0;
}

void bt_language::pressed() {
  switch_language(game());
  image_index = gs().language == 1 ? 1 : 0;
  sound().play(snd::press);
  world().restart_room();
  gs().ui = 0;
}

}  // namespace zv
