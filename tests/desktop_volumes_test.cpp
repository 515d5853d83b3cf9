// The music and effects volume sliders of the settings panel and the pause menu, by
// finger and by keys and a controller's d-pad (synthetic SDL events through the
// platform's event handling, as the game loop feeds them).
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/slider_track.h"
#include "core/volume_sliders.h"
#include "game_fixture.h"
#include "menus/settings_panel.h"
#include "platform/sdl_video.h"
#include "run/pause_menu.h"
#include "sdl_events.h"

using namespace zv;

namespace {

// Drives the volume sliders with touches and with key and d-pad events, then checks the stored
// volumes, the knobs' places and the calls to on_volumes_changed. VolumeRig joins a game fixture,
// the platform's event handling and one input tracker: send only feeds the tracker, and the game
// sees the input on the next frame run with it. The log in told records the music volume at each
// call, so a change of the effects volume shows there as a call but not as a value. kPlaces lets
// one test body run on both screens that hold sliders.
struct VolumeRig {
  GameFixture f;
  SdlVideo video;
  zv::InputTracker in;
  std::vector<std::pair<double, bool>> told;  // music volume and `done`, per call

  VolumeRig() {
    f.world->set_sprites(game_sprites());
    f.game.lang.open(f.game.lang_path("en.ini"));
    f.game.music_volume = 40;
    f.game.effects_volume = 70;
    // The callback captures this, so the rig must stay where it was built: a copy's callback would
    // still write to the first rig's log.
    f.game.on_volumes_changed = [this](bool done) { told.push_back({f.game.music_volume, done}); };
  }
  void touch(TouchAction a, double x, double y) {
    in.touch(a, 0, x, y);
    f.frame(in);
  }
  // An SDL event through the platform's handling into the tracker, as the game loop does.
  void send(const SDL_Event& e) {
    VideoEvents ev;
    video.handle(e, in, f.world->visible_view(), ev);
  }
  // Down and up get a frame each, so the key counts as held for one frame, well short of the wait
  // before it repeats.
  void press(const SDL_Event& down, const SDL_Event& up) {
    send(down);
    f.frame(in);
    send(up);
    f.frame(in);
  }
  void press_key(SDL_Keycode k) { press(key_event(true, k), key_event(false, k)); }
  void press_button(SDL_GameControllerButton b) { press(button_event(true, b), button_event(false, b)); }
  // The tests use kind 0 for music and 1 for effects. The result is null when no such knob stands
  // in the world, and the pointer is good only while its panel is open.
  ui_volume_bt* knob(double kind) {
    ui_volume_bt* found = nullptr;
    f.world->each<ui_volume_bt>([&](ui_volume_bt& k) {
      if (k.kind == kind) found = &k;
    });
    return found;
  }
};

// The two places the sliders stand: a screen, frames for it to settle, the opening.
struct Where {
  const char* what;
  int room, settle;
  void (*open)(Game&);

  // Set the volumes on the rig before calling this, because the knobs take their starting places
  // from them.
  void open_in(VolumeRig& t) const {
    t.f.world->start_room(room);
    t.f.frames(settle);
    open(t.f.game);
    t.f.frames(1);
  }
};

const Where kPlaces[] = {
    {"settings panel", room_home, 50, [](Game& g) { open_settings_panel(g); }},
    {"pause menu", room_game, 3, [](Game& g) { open_pause_menu(g); }},
};

}  // namespace

TEST(VolumeSliders, DraggingSetsTheVolumeAtOnceAndLettingGoKeepsIt) {
  for (const Where& w : kPlaces) {
    SCOPED_TRACE(w.what);
    VolumeRig t;
    w.open_in(t);
    ui_volume_bt* music = t.knob(0);
    ui_volume_bt* effects = t.knob(1);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_DOUBLE_EQ(music->x, kMusicTrackLeft + 0.4 * kSliderLength) << "the knob starts at the volume";
    EXPECT_DOUBLE_EQ(effects->x, kEffectsTrackLeft + 0.7 * kSliderLength);

    t.touch(TouchAction::down, music->x, kVolumeSliderY);
    // A quarter of the track is volume 25. The flag stays false while the finger is down and turns
    // true on release.
    t.touch(TouchAction::move, kMusicTrackLeft + 0.25 * kSliderLength, kVolumeSliderY);
    ASSERT_FALSE(t.told.empty()) << "the mixer hears of it while the knob moves";
    EXPECT_EQ(t.told.back(), std::make_pair(25.0, false));
    // To the end is silence; past it the knob stays on the track, never below silence.
    t.touch(TouchAction::move, kMusicTrackLeft, kVolumeSliderY);
    // This is 200 units left of the track, which would be a negative volume without a limit.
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
  // Opening and closing either screen must not count as a change of volume, so the log is still
  // empty after both rounds.
  EXPECT_TRUE(t.told.empty());
}

TEST(VolumeSliders, KeysAndTheDpadMoveAVisibleFocusAndTheVolumeInStepsOfFive) {
  for (const Where& w : kPlaces) {
    SCOPED_TRACE(w.what);
    VolumeRig t;
    w.open_in(t);
    ui_volume_bt *music = t.knob(0), *effects = t.knob(1);
    ASSERT_TRUE(music && effects);
    EXPECT_FALSE(music->focused || effects->focused) << "no focus until a key asks for one";

    // The first press does two things at once: it gives the music slider the focus and moves it a
    // step, from 40 to 45.
    t.press_key(SDLK_RIGHT);
    EXPECT_TRUE(music->focused);
    EXPECT_EQ(t.f.game.music_volume, 45);
    EXPECT_DOUBLE_EQ(music->x, volume_knob_x(kMusicTrackLeft, 45)) << "the knob shows the new volume";
    ASSERT_EQ(t.told.size(), 1u);
    EXPECT_EQ(t.told.back(), std::make_pair(45.0, true)) << "applied and kept as a drag's release";

    t.press_key(SDLK_DOWN);
    EXPECT_TRUE(effects->focused);
    EXPECT_FALSE(music->focused);
    EXPECT_EQ(t.told.size(), 1u) << "moving the focus changes no volume";
    t.press_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(t.f.game.effects_volume, 65);
    EXPECT_EQ(t.f.game.music_volume, 45);
    t.press_button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_TRUE(music->focused);

    // Held, the key repeats after a short wait; let go, it stops.
    t.told.clear();
    t.send(key_event(true, SDLK_LEFT));
    // The 19 frames are the press on the first, a wait of 12 and two gaps of 3, so the repeats
    // fall on frames 13, 16 and 19. With the press that makes four steps, from 45 down to 25.
    for (int i = 0; i < 12 + 3 * 2 + 1; ++i) t.f.frame(t.in);
    t.send(key_event(false, SDLK_LEFT));
    t.f.frames(20);
    EXPECT_EQ(t.f.game.music_volume, 45 - 4 * 5) << "the press and three repeats";
    EXPECT_EQ(t.told.size(), 4u);
  }
}

TEST(VolumeSliders, KeysStopAtTheEndsAndLeaveAFingersKnobAlone) {
  VolumeRig t;
  t.f.game.music_volume = 3;
  kPlaces[0].open_in(t);
  t.press_key(SDLK_LEFT);
  EXPECT_EQ(t.f.game.music_volume, 0) << "from between two marks to the next one down";
  t.press_key(SDLK_LEFT);
  EXPECT_EQ(t.f.game.music_volume, 0);
  EXPECT_EQ(t.told.size(), 1u) << "nothing to keep at the end";

  // A finger holding the knob keeps it where the finger is.
  ui_volume_bt* music = t.knob(0);
  t.touch(TouchAction::down, music->x, kVolumeSliderY);
  t.touch(TouchAction::move, kMusicTrackLeft + 0.5 * kSliderLength, kVolumeSliderY);
  // The log is cleared with the knob at 50, so whatever it holds next comes from the key press,
  // and a brief jump to 55 would show.
  t.told.clear();
  t.press_key(SDLK_RIGHT);
  EXPECT_EQ(t.f.game.music_volume, 50);
  for (const auto& heard : t.told) EXPECT_EQ(heard.first, 50) << "not even for a frame";
  t.touch(TouchAction::up, kMusicTrackLeft + 0.5 * kSliderLength, kVolumeSliderY);
  EXPECT_EQ(t.f.game.music_volume, 50);
  EXPECT_EQ(t.told.back(), std::make_pair(50.0, true));
}

TEST(VolumeSliders, AKeyHeldFromTheRunIntoThePauseMenuMovesNothing) {
  VolumeRig t;
  t.f.world->start_room(room_game);
  t.f.frames(3);
  t.send(key_event(true, SDLK_RIGHT));
  t.f.frame(t.in);
  open_pause_menu(t.f.game);
  // The key went down before any slider existed. Forty frames outlast the wait before a repeat, so
  // this catches a late repeat as well as a step on opening.
  for (int i = 0; i < 40; ++i) t.f.frame(t.in);
  EXPECT_EQ(t.f.game.music_volume, 40);
  EXPECT_TRUE(t.told.empty());
}

// A start between marks moves less than five: 37 goes up to 40 or down to 35, while 40 moves a
// full step to 45 or 35. From 98 the step up ends at 100, and from 2 the step down ends at 0.
TEST(VolumeSliders, AStepGoesToTheNextFivePercentMarkWithinTheEnds) {
  const struct {
    double from;
    int direction;
    double to;
  } cases[] = {{40, 1, 45}, {40, -1, 35}, {37, 1, 40}, {37, -1, 35}, {98, 1, 100},
               {2, -1, 0},  {100, 1, 100}, {0, -1, 0}, {100, -1, 95}};
  for (const auto& c : cases) EXPECT_EQ(volume_step(c.from, c.direction), c.to) << c.from << " " << c.direction;
}
