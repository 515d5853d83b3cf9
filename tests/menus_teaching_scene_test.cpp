// The tutorial, the guided tips and the bonus card drawn whole by the real renderer, in a
// Latin and a CJK language. Set ZV_SCENE_DIR to keep the pictures for review.
#include <gtest/gtest.h>

#include <string>

#include "core/rooms.h"
#include "core/screen_layout.h"
#include "enemies/bee.h"
#include "menus/bonus_card.h"
#include "menus/guided_tips.h"
#include "menus/tutorial.h"
#include "player/power_ups.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

// Runs each picture test once per language code in the suite's list at the end. SetUp puts the
// device language in place before choose_game_language picks from it, then adds the background the
// pictures are drawn on. The helpers bring a room to a chosen step, and name() ends a picture's
// name in the language, so the "en" and "ja" runs keep separate pictures.
struct TeachingScene : SceneFixture, ::testing::WithParamInterface<const char*> {
  std::string lang() const { return GetParam(); }
  void SetUp() override {
    SceneFixture::SetUp();
    f.game.gs.language = -1;
    f.device.language = GetParam();
    choose_game_language(f.game);
    add_background();
  }
  std::string name(const std::string& what) const { return what + "_" + lang(); }
  // The room has to start first, because that is what puts trg_new into the world; its step and
  // timer are then overwritten.
  trg_new* tutorial_at(double step, double ttt) {
    f.world->start_room(room_new);
    trg_new* t = f.world->first<trg_new>();
    t->mode = step;
    t->ttt = ttt;
    return t;
  }
  // Marked persistent before the room starts so that it survives the change, with the mode set
  // last so that the requested tip is the one shown.
  trg_tips* tips_at(double mode, int room) {
    trg_tips* t = f.world->create<trg_tips>(0, 0);
    t->persistent = true;
    f.world->start_room(room);
    t->mode = mode;
    return t;
  }
};

}  // namespace

TEST_P(TeachingScene, TutorialOpeningWithTheFinger) {
  f.world->start_room(room_new);
  run(40);
  EXPECT_EQ(f.world->count<tips_finger>(), 1);
  EXPECT_GT(keep(name("tutorial_step0")), 10000);
}

TEST_P(TeachingScene, TutorialWaveAndLaserPair) {
  tutorial_at(2, 0);
  run(30);
  EXPECT_EQ(f.world->first<trg_new>()->mode, 3);
  EXPECT_GT(keep(name("tutorial_step3")), 10000);
  tutorial_at(6, 59);
  run(30);
  EXPECT_EQ(f.world->first<trg_new>()->mode, 7);
  EXPECT_GT(keep(name("tutorial_step6")), 10000);
}

TEST_P(TeachingScene, EverySpotlightTip) {
  tips_at(-5, room_game);
  run(40);
  for (int tip = -4; tip <= -2; ++tip) {
    f.world->first<trg_tips>()->mode = tip;
    run(1);
    EXPECT_GT(keep(name("tip" + std::to_string(tip))), 5000);
  }
  // This pointer stays usable across the next start_room only because tips_at made the object
  // persistent.
  trg_tips* t = f.world->first<trg_tips>();
  f.world->start_room(room_over);
  for (int tip = 0; tip <= 4; ++tip) {
    t->mode = tip;
    t->ttt = 15;
    // Tip 0 gets 30 frames after the change of room; for the others one frame is enough to draw
    // the new mode.
    run(tip == 0 ? 30 : 1);
    EXPECT_GT(keep(name("tip" + std::to_string(tip))), 5000);
  }
}

TEST_P(TeachingScene, TheCardRevealAndTheStrip) {
  GameState& s = f.game.gs;
  s.gold = 12345;
  s.reward = 1;
  f.world->start_room(room_over);
  run(30);
  s.ui = 1;
  s.card = 3;
  f.world->create<ui_card>(kRoomCentre, 480);
  // Eight frames catch the card in mid-turn; the 30 that follow show it open.
  run(8);
  EXPECT_GT(keep(name("card_flip")), 10000);
  run(30);
  EXPECT_GT(keep(name("card_reveal")), 10000);
  f.world->first<ui_card>()->take();
  run(12);
  EXPECT_EQ(f.world->count<ui_card>(), 0);
  EXPECT_GT(keep(name("card_strip")), 10000);
}

INSTANTIATE_TEST_SUITE_P(Languages, TeachingScene, ::testing::Values("en", "ja"));
