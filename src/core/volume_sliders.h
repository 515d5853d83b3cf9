#pragma once
// The music and effects volumes of the pause menu and the settings panel: two sliders
// side by side above the sensitivity slider, in its style. Dragging a knob sets its
// volume (0..100 %) at once; letting go keeps it. The sound on/off button stays as it is.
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

  void create() override;
  void pressed() override;
  void step() override;

 private:
  int touch = -1;
};

// The knob's x for a volume in percent, kept on the track.
double volume_knob_x(double left_end, double percent);

}  // namespace zv
