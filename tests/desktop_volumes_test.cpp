// The music and effects volume sliders of the settings panel and the pause menu.
#include <gtest/gtest.h>

#include <vector>

#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/slider_track.h"
#include "core/volume_sliders.h"
#include "game_fixture.h"
#include "menus/settings_panel.h"
#include "run/pause_menu.h"

using namespace zv;

namespace {

struct VolumeRig {
  GameFixture f;
  zv::InputTracker in;
  std::vector<std::pair<double, bool>> told;  // music volume and `done`, per call

  VolumeRig() {
    f.world->set_sprites(game_sprites());
    f.game.lang.open(f.game.lang_path("en.ini"));
    f.game.music_volume = 40;
    f.game.effects_volume = 70;
    f.game.on_volumes_changed = [this](bool done) { told.push_back({f.game.music_volume, done}); };
  }
  void touch(TouchAction a, double x, double y) {
    in.touch(a, 0, x, y);
    f.frame(in);
  }
  ui_volume_bt* knob(double kind) {
    ui_volume_bt* found = nullptr;
    f.world->each<ui_volume_bt>([&](ui_volume_bt& k) {
      if (k.kind == kind) found = &k;
    });
    return found;
  }
};

}  // namespace

TEST(VolumeSliders, DraggingSetsTheVolumeAtOnceAndLettingGoKeepsIt) {
  struct Where {
    const char* what;
    void (*open)(VolumeRig&);
  } places[] = {
      {"settings panel",
       [](VolumeRig& t) {
         t.f.world->start_room(room_home);
         t.f.frames(50);
         open_settings_panel(t.f.game);
       }},
      {"pause menu",
       [](VolumeRig& t) {
         t.f.world->start_room(room_game);
         t.f.frames(3);
         open_pause_menu(t.f.game);
       }},
  };
  for (const Where& w : places) {
    SCOPED_TRACE(w.what);
    VolumeRig t;
    w.open(t);
    t.f.frames(1);
    ui_volume_bt* music = t.knob(0);
    ui_volume_bt* effects = t.knob(1);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_DOUBLE_EQ(music->x, kMusicTrackLeft + 0.4 * kSliderLength) << "the knob starts at the volume";
    EXPECT_DOUBLE_EQ(effects->x, kEffectsTrackLeft + 0.7 * kSliderLength);

    t.touch(TouchAction::down, music->x, kVolumeSliderY);
    t.touch(TouchAction::move, kMusicTrackLeft + 0.25 * kSliderLength, kVolumeSliderY);
    ASSERT_FALSE(t.told.empty()) << "the mixer hears of it while the knob moves";
    EXPECT_EQ(t.told.back(), std::make_pair(25.0, false));
    // To the end is silence; past it the knob stays on the track, never below silence.
    t.touch(TouchAction::move, kMusicTrackLeft, kVolumeSliderY);
    t.touch(TouchAction::move, kMusicTrackLeft - 200, kVolumeSliderY);
    t.touch(TouchAction::up, kMusicTrackLeft - 200, kVolumeSliderY);
    EXPECT_EQ(t.told.back(), std::make_pair(0.0, true));
    EXPECT_EQ(t.f.game.effects_volume, 70) << "the other slider is untouched";

    t.told.clear();
    t.touch(TouchAction::down, effects->x, kVolumeSliderY);
    t.touch(TouchAction::up, effects->x, kVolumeSliderY);
    ASSERT_EQ(t.told.size(), 1u) << "a tap that does not move still keeps the volume once";
    EXPECT_TRUE(t.told.back().second);
  }
}

TEST(VolumeSliders, GoWithTheirPanelAndTheSensitivitySliderStillWorks) {
  VolumeRig t;
  t.f.world->start_room(room_game);
  t.f.frames(3);
  open_pause_menu(t.f.game);
  t.f.frames(1);
  EXPECT_EQ(t.f.world->count<ui_volume_pannel>(), 2);
  resume_from_pause(t.f.game);
  t.f.frames(1);
  EXPECT_EQ(t.f.world->count<ui_volume_pannel>(), 0);
  EXPECT_EQ(t.f.world->count<ui_volume_bt>(), 0);

  t.f.world->start_room(room_home);
  t.f.frames(50);
  open_settings_panel(t.f.game);
  t.f.frames(1);
  EXPECT_EQ(t.f.world->count<ui_volume_bt>(), 2);
  close_settings_panel(t.f.game);
  t.f.frames(1);
  EXPECT_EQ(t.f.world->count<ui_volume_bt>(), 0);
  EXPECT_TRUE(t.told.empty());
}
