#pragma once
// The music and effects volumes of the pause menu and the settings panel: two sliders
// side by side above the sensitivity slider, in its style. Dragging a knob sets its
// volume (0..100 %) at once; letting go keeps it. The sound on/off button stays as it is.
// Desktop players use keys or a controller's d-pad instead: the first direction pressed
// shows a focus on the music slider, up and down move it to the other slider, left and
// right (held: repeating) move the focused volume in steps of 5 %, each step kept as a
// drag's release keeps it. A knob held by a finger takes no key.
#include <string>

#include "core/game.h"
#include "core/screen_widget.h"

namespace zv {

class World;

constexpr double kVolumeSliderY = 520;
constexpr double kMusicTrackLeft = 140;
constexpr double kEffectsTrackLeft = 446;

void create_volume_sliders(World& w);
void destroy_volume_sliders(World& w);

// A volume's track and caption; `kind` 0 is music, 1 the effects.
struct ui_volume_pannel : ui_mother {
  ZV_OBJECT(ui_volume_pannel, ui_mother)
  double kind = 0;
  std::string word;
  void create() override;
  void draw() override;
};

// Its knob; `xxx` is the track's left end.
struct ui_volume_bt : ui_mother {
  ZV_OBJECT(ui_volume_bt, ui_mother)
  double kind = 0;
  double press = 0;
  double xxx = 0;
  bool focused = false;  // the keys' focus is on this slider

  void create() override;
  void pressed() override;
  void step() override;
  void draw() override;
  // Moves the volume one 5 % step up (+1) or down (-1), as a drag let go there would.
  void nudge(int direction);

 private:
  int touch = -1;
  // Kept by the music knob, which steps first and steers the focus for both.
  int held_direction = 0, held_frames = 0;
  void follow_keys();
};

// The knob's x for a volume in percent, kept on the track.
double volume_knob_x(double left_end, double percent);
// The volume one 5 % step from `percent` in `direction`, on the 5 % grid, within 0..100.
double volume_step(double percent, int direction);

}  // namespace zv
