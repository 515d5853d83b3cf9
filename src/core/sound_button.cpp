/*
 * Flips the saved sound switch on a press and starts or silences the music to match.
 */
#include "core/sound_button.h"

#include "core/music_controller.h"
#include "engine/world.h"

namespace zv {

void bt_sound::create() {
  bt_mother::create();
  mode = 1;
  sprite = world().sprites().id_of("s_bt_sound");
  image_speed = 0;
  image_index = gs().sound == 1 ? 1 : 0;
}

void bt_sound::pressed() {
  if (gs().ui != 1) return;
  GameState& s = gs();
  if (s.sound == 1) {
    s.sound = 0;
    world().each<trg_bgm>([](trg_bgm& m) { m.destroy(); });
    sound().stop_all();
    image_index = 0;
  } else {
    s.sound = 1;
    image_index = 1;
    // The switch must already be 1 here, because trg_bgm destroys itself in create when sound is
    // 0.
    if (world().count<trg_bgm>() == 0) world().create<trg_bgm>(0, 0);
  }
  save_fields({&s.sound});
}

}  // namespace zv
