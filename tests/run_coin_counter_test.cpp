// The coin counter: the celebration others ask for, and the developer key.
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "effects/debris_bursts.h"
#include "game_fixture.h"
#include "platform/ini_file.h"
#include "run/coin_counter.h"

using namespace zv;

TEST(CoinCounter, AGainCelebratesOnceWithSoundSparksAndCoins) {
  GameFixture f;
  auto* c = f.world->create<ui_coin>(146, 50);
  c->num = 7;
  c->earn = 1;
  f.frames(1);
  EXPECT_EQ(c->earn, 0);
  EXPECT_EQ(f.plays(snd::coin_counter), 1);
  EXPECT_EQ(f.world->count<ptc_debris>(), 1);
  f.frames(1);
  EXPECT_EQ(c->shower.system(*f.world)->count(), 7);
  EXPECT_EQ(f.plays(snd::coin_counter), 1);
}

TEST(CoinCounter, TheKeypadPlusGivesCoinsOnlyInADeveloperBuild) {
  for (bool dev : {false, true}) {
    GameFixture f;
    f.game.options.dev = dev;
    f.world->create<ui_coin>(146, 50);
    InputTracker in;
    in.key(Key::keypad_plus, true);
    f.frame(in);
    EXPECT_EQ(f.game.gs.gold, dev ? 10000 : 0) << (dev ? "dev" : "player");
    IniFile saved;
    EXPECT_EQ(saved.load_file(f.save_path()) ? saved.read_real("game", "gold", 0) : 0, dev ? 10000 : 0);
  }
}

TEST(CoinCounter, DrawsTheBalanceRoundedDown) {
  GameFixture f;
  f.game.gs.gold = 1234.9;
  f.world->create<ui_coin>(146, 50);
  f.frames(1);
  int seen = 0;
  for (const auto& c : f.draw.calls) seen += c.what == "text" && c.name == "1234";
  EXPECT_EQ(seen, 2) << "a grey copy and the white number";
}
