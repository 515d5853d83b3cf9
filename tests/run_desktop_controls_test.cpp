// Desktop controls in a run, driven by synthetic SDL events through the platform's
// event handling and the input tracker, as the game loop feeds them: steering by keys
// and a controller, the bomb key, pausing by key and on focus loss, and resuming.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/rooms.h"
#include "game_fixture.h"
#include "platform/sdl_video.h"
#include "player/bomb_button.h"
#include "player/bomb_cooldown.h"
#include "player/plane.h"
#include "run/pause_button.h"
#include "run/pause_menu.h"
#include "run/run_steps.h"
#include "sdl_events.h"
#include "shipped_sprites.h"

using namespace zv;

namespace {

// A run a few frames in; events go through SdlVideo::handle into the tracker, and
// each frame takes the tracker's state, as in the game loop. The video is never
// opened: event handling needs no window.
struct DesktopRig {
  GameFixture f;
  SdlVideo video;
  InputTracker in;
  // Filled by the video for one event and emptied again in send, so nothing reported for one event
  // is still set when the next arrives.
  VideoEvents ev;
  GameState& g = f.game.gs;

  DesktopRig() {
    f.world->set_sprites(game_sprites());
    f.world->start_room(room_game);
    f.frames(2);
  }
  // Delivers one event at once, without running a frame; the tracker holds its effect until frames
  // is called. A return from the background is handed to the device before the report is reset,
  // otherwise it would be lost.
  void send(const SDL_Event& e) {
    video.handle(e, in, f.world->visible_view(), ev);
    if (ev.returned_from_background) f.device.note_returned_from_background();
    ev = VideoEvents{};
  }
  // The same tracker serves each frame, so a key sent down once stays held across frames until a
  // test sends its release.
  void frames(int n) {
    for (int i = 0; i < n; ++i) f.frame(in);
  }
  // A missing plane is recorded as a failure, and the spare plane is returned so the caller still
  // has a valid reference. ASSERT_NE cannot be used here, since it needs a function returning
  // void.
  cha_pl& plane() {
    cha_pl* p = f.world->first<cha_pl>();
    EXPECT_NE(p, nullptr);
    return p ? *p : fallback_;
  }
  cha_pl fallback_;
  // Counts open pause menus by their resume buttons. The lookup result is dereferenced directly,
  // so the type must be registered under this name.
  int menus() const { return f.world->count_of(*TypeRegistry::get().find("bt_resume")); }
};

}  // namespace

TEST(DesktopControls, KeysAndControllerSteerThePlaneTheWayTheySay) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    // Each is -1, 0 or 1, with y growing downwards: the up arrow expects dy -1, the S key dy 1.
    int dx, dy;  // expected sign of the motion
  };
  // The stick rows stand on both sides of the dead zone: 6000 and -5000 are about 18 and 15
  // percent of full travel and must leave the plane still, while -20000, about 61 percent, must
  // move it.
  const Case cases[] = {
      {"right arrow", {key_event(true, SDLK_RIGHT)}, 1, 0},
      {"left arrow and up arrow", {key_event(true, SDLK_LEFT), key_event(true, SDLK_UP)}, -1, -1},
      // WASD by position: the key left of S is A on any layout.
      {"A by position on an AZERTY keyboard", {key_event(true, SDLK_q, SDL_SCANCODE_A)}, -1, 0},
      {"W", {key_event(true, SDLK_w, SDL_SCANCODE_W)}, 0, -1},
      {"S and D", {key_event(true, SDLK_s, SDL_SCANCODE_S), key_event(true, SDLK_d, SDL_SCANCODE_D)}, 1, 1},
      {"left and right cancel out", {key_event(true, SDLK_LEFT), key_event(true, SDLK_RIGHT)}, 0, 0},
      {"d-pad down", {button_event(true, SDL_CONTROLLER_BUTTON_DPAD_DOWN)}, 0, 1},
      {"stick fully right", {axis_event(SDL_CONTROLLER_AXIS_LEFTX, 32767)}, 1, 0},
      {"stick up and left", {axis_event(SDL_CONTROLLER_AXIS_LEFTX, -32768), axis_event(SDL_CONTROLLER_AXIS_LEFTY, -20000)}, -1, -1},
      {"stick resting off centre", {axis_event(SDL_CONTROLLER_AXIS_LEFTX, 6000), axis_event(SDL_CONTROLLER_AXIS_LEFTY, -5000)}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new rig for each case, because the events hold keys and sticks down and nothing releases
    // them.
    DesktopRig t;
    const double x0 = t.plane().x, y0 = t.plane().y;
    for (const SDL_Event& e : c.events) t.send(e);
    t.frames(5);
    const double dx = t.plane().x - x0, dy = t.plane().y - y0;
    // The difference of the two comparisons is the sign of the motion with half a unit of
    // tolerance: 12 gives 1 - 0 = 1, -12 gives 0 - 1 = -1, and 0.2 gives 0.
    EXPECT_EQ((dx > 0.5) - (dx < -0.5), c.dx) << dx;
    EXPECT_EQ((dy > 0.5) - (dy < -0.5), c.dy) << dy;
  }
}

TEST(DesktopControls, SteeringSpeedFollowsTheSensitivityAndStopsWithTheKeyAndAtTheEdge) {
  for (double ctrl : {1.0, 2.0, 3.0}) {
    DesktopRig t;
    t.g.ctrl = ctrl;
    const double x0 = t.plane().x;
    t.send(key_event(true, SDLK_RIGHT));
    t.frames(4);
    // One key-down covers four frames of travel, and the distance grows in proportion to the
    // sensitivity: at 3 the plane goes three times as far as at 1.
    EXPECT_NEAR(t.plane().x - x0, 4 * kKeySteerSpeed * ctrl, 1e-9) << "ctrl " << ctrl;
    t.send(key_event(false, SDLK_RIGHT));
    const double stopped = t.plane().x;
    t.frames(3);
    // Compared exactly, because the plane must not glide on after the release.
    EXPECT_EQ(t.plane().x, stopped);
  }
  DesktopRig t;
  t.send(key_event(true, SDLK_LEFT));
  t.frames(60);  // from the middle at 12 units a frame
  // Sixty frames at 12 units would cover 720, so the plane has met the edge by now. The limit
  // applies to its centre, which stays one size inside the left edge.
  EXPECT_DOUBLE_EQ(t.plane().x, t.g.edge_l + t.plane().size);
}

TEST(DesktopControls, AFingerOrTheMouseOutranksTheKeys) {
  DesktopRig t;
  const double x0 = t.plane().x, y0 = t.plane().y;
  // The finger goes down and never moves, so motion in the next five frames could come only from
  // the held right key. Touches go straight into the tracker, not through send.
  t.in.touch(TouchAction::down, 0, 400, 600);
  t.send(key_event(true, SDLK_RIGHT));
  t.frames(5);
  EXPECT_DOUBLE_EQ(t.plane().x, x0);
  EXPECT_DOUBLE_EQ(t.plane().y, y0);
}

TEST(DesktopControls, FocusLossOrMinimisingPausesOnceAndTheReturnDoesNotPauseAgain) {
  DesktopRig t;
  t.send(window_event(SDL_WINDOWEVENT_EXPOSED));  // a window the player has seen
  t.send(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
  // Minimising follows the focus loss before a frame has run, so the two reports must merge into a
  // single pause.
  t.send(window_event(SDL_WINDOWEVENT_MINIMIZED));
  t.frames(3);
  EXPECT_EQ(t.g.ui, 1);
  EXPECT_EQ(t.menus(), 1);
  // The baseline for the return: a second menu opening would be expected to add another press
  // sound.
  const int presses = t.f.plays(snd::press);

  t.send(window_event(SDL_WINDOWEVENT_RESTORED));
  t.send(window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
  t.frames(3);
  EXPECT_EQ(t.menus(), 1);
  EXPECT_EQ(t.f.plays(snd::press), presses) << "the return opens no second menu";

  t.send(key_event(true, SDLK_RETURN));
  t.frames(2);
  EXPECT_EQ(t.g.ui, 0) << "Enter presses resume";
  t.send(key_event(false, SDLK_RETURN));
  // Forty frames outlast the lead-in of about twenty, so a pause request left over from the return
  // would have shown itself by then.
  t.frames(40);
  EXPECT_EQ(t.g.ui, 0) << "nor does the return reopen it after the resume";
  EXPECT_EQ(t.menus(), 0);
}

TEST(DesktopControls, PauseKeysOpenTheMenuAndThePressAfterResumes) {
  // Each entry is a press followed by its release; the loop sends them by index.
  const std::vector<SDL_Event> keys[] = {
      {key_event(true, SDLK_p), key_event(false, SDLK_p)},
      {key_event(true, SDLK_ESCAPE), key_event(false, SDLK_ESCAPE)},
      {button_event(true, SDL_CONTROLLER_BUTTON_START), button_event(false, SDL_CONTROLLER_BUTTON_START)},
  };
  for (const auto& press : keys) {
    DesktopRig t;
    t.send(press[0]);
    t.frames(1);
    EXPECT_EQ(t.g.ui, 1);
    EXPECT_EQ(t.menus(), 1) << "the opening press does not also resume";
    // The release has to reach the tracker before the second press, or that press would look like
    // the same key still being held.
    t.send(press[1]);
    t.frames(2);
    t.send(press[0]);
    t.frames(1);
    EXPECT_EQ(t.g.ui, 0);
    EXPECT_EQ(t.menus(), 0);
  }
}

TEST(DesktopControls, TheBombKeysFireInTheFightButNotOnThePauseMenuWhileATouchStillDoes) {
  struct Way {
    const char* what;
    // A plain function pointer is enough, since the lambdas capture nothing and get the rig as an
    // argument. It lets the same press be replayed in a paused run and in a running one.
    void (*press)(DesktopRig&);
    bool fires_while_paused;
  } ways[] = {
      {"B", [](DesktopRig& t) { t.send(key_event(true, SDLK_b)); }, false},
      {"controller X", [](DesktopRig& t) { t.send(button_event(true, SDL_CONTROLLER_BUTTON_X)); },
       false},
      // The button is not among what a pause freezes, and takes touches on the menu.
      {"a touch on the button",
       [](DesktopRig& t) {
         const bt_bomb* b = t.f.world->first<bt_bomb>();
         ASSERT_NE(b, nullptr);
         // Down and up fall within the same frame, and the button must still notice the tap.
         t.in.touch(TouchAction::down, 1, b->x, b->y);
         t.in.touch(TouchAction::up, 1, b->x, b->y);
       },
       true},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    DesktopRig t;
    // Two bombs, so that a single shot leaves 1 and can be told from both no shot and a double
    // one.
    t.g.bomb = 2;
    t.frames(1);
    t.send(key_event(true, SDLK_p));
    t.frames(1);
    ASSERT_EQ(t.g.ui, 1);
    w.press(t);
    t.frames(1);
    EXPECT_EQ(t.g.bomb, w.fires_while_paused ? 1 : 2);
    EXPECT_EQ(t.f.world->count<bt_bomb_alpha>(), w.fires_while_paused ? 1 : 0) << "cooldown";

    // The same press in a run that is not paused. Without it, a press that never worked at all
    // would pass the rows that expect no shot during a pause.
    DesktopRig fight;
    fight.g.bomb = 2;
    fight.frames(1);
    w.press(fight);
    fight.frames(1);
    EXPECT_EQ(fight.g.bomb, 1);
  }
}

TEST(DesktopControls, EscapeAtTheReviveOfferGoesBackWithoutAlsoPausing) {
  DesktopRig t;
  t.g.gold = 50;
  t.plane().destroy();
  t.f.frames(59);
  ASSERT_EQ(t.f.world->count_of(*TypeRegistry::get().find("ui_big_heart")), 1);
  // Escape is both a pause key and the back key, so the offer and the pause button could each
  // answer this one press.
  t.send(key_event(true, SDLK_ESCAPE));
  t.frames(1);
  // Checked before the next frame changes the room, while a wrongly opened menu would still be
  // there to count.
  EXPECT_EQ(t.menus(), 0) << "no pause menu opened under the offer";
  t.frames(1);
  EXPECT_EQ(t.f.world->room(), room_over) << "the offer's back button took the key";
}

TEST(DesktopControls, AltEnterTogglesFullscreenWithoutPressingEnter) {
  DesktopRig t;
  t.send(key_event(true, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT));
  // Taking the tracker's next frame directly shows the pressed edge itself, without a run that
  // might react to it.
  EXPECT_FALSE(t.in.next_frame().key(Key::enter).pressed);
  // No release was sent in between, so this also shows that the Alt press did not leave Enter
  // held.
  t.send(key_event(true, SDLK_RETURN));
  EXPECT_TRUE(t.in.next_frame().key(Key::enter).pressed);
}

TEST(DesktopControls, ClosingTheWindowMidRunKeepsTheCoinsCollectedAndWritesNothingElsewhere) {
  DesktopRig t;
  t.g.gold += 37;
  const double gold = t.g.gold;
  save_run_on_quit(t.f.game);
  GameState saved;
  // Loaded into a fresh state, so the amount can come only from the file and not from the run's
  // memory.
  SaveFile(t.f.save_path()).load(saved);
  EXPECT_EQ(saved.gold, gold);

  GameFixture home;
  home.world->start_room(room_home);
  home.frames(1);
  // A marker value in memory: outside a run the quit must not write it, whatever the file
  // otherwise holds or even if there is none.
  home.game.gs.gold = 999;
  save_run_on_quit(home.game);
  GameState untouched;
  SaveFile(home.save_path()).load(untouched);
  EXPECT_NE(untouched.gold, 999);
}

TEST(DesktopControls, EnterPressesStartAndEscapeGoesBackOnMenus) {
  GameFixture home;
  home.world->set_sprites(game_sprites());
  home.world->start_room(room_home);
  home.frames(46);  // the buttons come in with the title
  InputTracker in;
  in.key(Key::enter, true);
  home.frame(in);
  // The press is handled in the frame before; this one lets the requested room change take effect.
  home.frames(1);
  EXPECT_EQ(home.world->room(), room_game);

  GameFixture shop;
  shop.world->set_sprites(game_sprites());
  shop.world->start_room(room_shop_up);
  shop.frames(3);
  InputTracker keys;
  keys.key(Key::escape, true);
  shop.frame(keys);
  shop.frames(1);
  EXPECT_EQ(shop.world->room(), room_home);
}
