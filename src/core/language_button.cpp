#include "core/language_button.h"

#include "core/language.h"
#include "core/screen_widget.h"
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
  // The restart closes the settings panel; the widgets that outlive it must reappear.
  show_screen_widgets(world());
  world().restart_room();
  gs().ui = 0;
}

}  // namespace zv
