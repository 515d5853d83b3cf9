// The music controller: which track, when, and what it leaves alone.
#include <gtest/gtest.h>

#include "core/music_controller.h"
#include "core/rooms.h"
#include "core/sound_button.h"
#include "game_fixture.h"

using namespace zv;

// Opens rooms, steps frames and asks the fixture's audio which tracks play and how loud. A room's
// trg_bgm waits, starts its track and is then gone; it is dropped at once when the shop track
// already plays, and none stays alive while sound is off. The waits are exact, so tests stop one
// frame short, check for silence and step once more.
TEST(Music, HomeTrackStarts75FramesAfterTheScreenOpensAtFullGain) {
  GameFixture f;
  f.game.sound.start_music("sd_bgm_fight", 1);
  f.world->start_room(room_home);  // the screen makes its music controller
  ASSERT_EQ(f.world->count<trg_bgm>(), 1);
  f.frames(1);
  EXPECT_LT(f.audio.gain(f.sounds.id_of("sd_bgm_fight")), 1) << "the fight track fades out at once";
  // With the frame above this makes 75, the full wait; the track starts on the 76th step.
  f.frames(74);
  EXPECT_FALSE(f.playing("sd_bgm_begin"));
  EXPECT_EQ(f.world->count<trg_bgm>(), 1);
  f.frames(1);
  EXPECT_TRUE(f.playing("sd_bgm_begin"));
  EXPECT_FALSE(f.playing("sd_bgm_fight"));
  EXPECT_EQ(f.audio.gain(f.sounds.id_of("sd_bgm_begin")), 1);
  EXPECT_EQ(f.world->count<trg_bgm>(), 0);
}

TEST(Music, RunTrackFadesInAndTheBossTrackWaits110Frames) {
  GameFixture f;
  f.world->start_room(room_game);
  ASSERT_EQ(f.world->count<trg_bgm>(), 1);
  f.frames(16);
  EXPECT_TRUE(f.playing("sd_bgm_fight"));
  EXPECT_LT(f.audio.gain(f.sounds.id_of("sd_bgm_fight")), 0.1) << "it fades in over 1500 ms";
  // These 45 frames must cover the whole 1500 ms fade, so a frame has to last at least 33.3 ms.
  f.frames(45);
  EXPECT_NEAR(f.audio.gain(f.sounds.id_of("sd_bgm_fight")), 1, 1e-9);

  auto* boss = f.world->create<trg_bgm>(0, 0);
  boss->mode = 2;
  // Set before the first step, ttt is the wait: silent through 110 frames, playing on the 111th.
  boss->ttt = 110;
  f.frames(110);
  EXPECT_FALSE(f.playing("sd_bgm_boss"));
  f.frames(1);
  EXPECT_TRUE(f.playing("sd_bgm_boss"));
  EXPECT_FALSE(f.playing("sd_bgm_fight"));
}

TEST(Music, ShopTrackIsNotRestartedBetweenShopAndGarage) {
  GameFixture f;
  f.world->start_room(room_shop_up);
  f.frames(16);
  ASSERT_TRUE(f.playing("sd_bgm_shop"));
  EXPECT_EQ(f.plays("sd_bgm_shop"), 1);
  f.world->start_room(room_shop_garage);
  EXPECT_EQ(f.world->count<trg_bgm>(), 0) << "removed at once";
  // Longer than the 16 frames a waiting controller took above, so a restart would show in the
  // count.
  f.frames(20);
  EXPECT_EQ(f.plays("sd_bgm_shop"), 1);
}

TEST(Music, SoundOffLeavesNoControllerAndTheButtonBringsMusicBack) {
  GameFixture f;
  f.game.gs.sound = 0;
  f.world->start_room(room_game);
  EXPECT_EQ(f.world->count<trg_bgm>(), 0);
  // With sound off create still returns an object, but one already dead.
  EXPECT_FALSE(f.world->create<trg_bgm>(0, 0)->alive());
  f.game.sound.play(snd::press);
  EXPECT_EQ(f.plays(snd::press), 0);

  auto* b = f.world->create<bt_sound>(426, 600);
  EXPECT_EQ(b->image_index, 0);
  b->pressed();
  EXPECT_EQ(f.game.gs.sound, 0) << "only answers while layer 1 is open";
  f.game.gs.ui = 1;  // the pause menu
  b->pressed();
  EXPECT_EQ(f.game.gs.sound, 1);
  EXPECT_EQ(b->image_index, 1);
  EXPECT_EQ(f.world->count<trg_bgm>(), 1);
  f.frames(16);
  EXPECT_TRUE(f.playing("sd_bgm_fight")) << "the fight track starts 15 frames later, paused or not";
  // Switching off stops the track within the press itself, with no frame stepped.
  b->pressed();
  EXPECT_EQ(f.game.gs.sound, 0);
  EXPECT_FALSE(f.playing("sd_bgm_fight"));
}

TEST(Music, LoopsPauseOrStop) {
  GameFixture f;
  f.game.sound.play_once("sd_enemy_loop_laser", true);
  f.game.sound.play_once("sd_enemy_loop_laser", true);
  EXPECT_EQ(f.plays("sd_enemy_loop_laser"), 1) << "play once at a time";
  f.game.sound.loops_pause(0);
  EXPECT_TRUE(f.audio.is_paused(f.sounds.id_of("sd_enemy_loop_laser")));
  // Stopping also works on a loop that is already paused.
  f.game.sound.loops_pause(1);
  EXPECT_FALSE(f.playing("sd_enemy_loop_laser"));
}
