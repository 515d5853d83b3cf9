// The coin counter: the celebration others ask for, and the developer key.
#include <gtest/gtest.h>

#include "core/lasting_objects.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "effects/debris_bursts.h"
#include "game_fixture.h"
#include "platform/ini_file.h"
#include "run/coin_counter.h"
#include "shipped_sprites.h"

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

// The counter stands on the card strip's text line (32 to 42 units down) in both layouts,
// shadow included, so a card's countdown and the balance read as one row.
TEST(CoinCounter, StandsOnTheCardStripsTextLine) {
  for (double layout : {0.0, 1.0}) {
    GameFixture f;
    create_lasting_objects(f.game);
    ui_coin* c = f.world->first<ui_coin>();
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->x, kRoomCentre - 280);
    EXPECT_DOUBLE_EQ(c->y, 35);
    f.game.gs.language = layout;
    f.game.gs.card = 2;
    f.game.gs.gold = 75;
    f.frames(1);
    int copies = 0;
    for (const auto& call : f.draw.calls) {
      if (call.what != "text" || call.name != "75") continue;
      ++copies;
      EXPECT_GE(call.y, 32) << "layout " << layout;
      EXPECT_LE(call.y, 42) << "layout " << layout;
    }
    EXPECT_EQ(copies, 3) << "shadow, grey copy and white number";
  }
}

// With a card, the strip's icon stands at centre - 100: a balance too long for the room
// before it shrinks to end short of the icon, and stays on the strip's text line.
TEST(CoinCounter, ALongBalanceShrinksToEndBeforeTheCardIcon) {
  struct Case {
    double gold, card;
    bool shrinks;
  };
  for (const Case& k : {Case{75, 2, false}, Case{123456789, 2, true}, Case{123456789, 0, false}}) {
    GameFixture f;
    f.world->set_sprites(game_sprites());
    create_lasting_objects(f.game);
    f.game.gs.card = k.card;
    f.game.gs.gold = k.gold;
    f.frames(1);
    const Sprite* icon = f.world->sprites().get(f.world->sprites().id_of("s_ui_card_icon"));
    ASSERT_NE(icon, nullptr);
    const std::string balance = std::to_string(static_cast<long>(k.gold));
    int copies = 0;
    for (const auto& call : f.draw.calls) {
      if (call.what != "text" || call.name != balance) continue;
      ++copies;
      const double right = call.x + f.draw.text_width(balance, 0) * call.how.xscale;
      if (k.shrinks) {
        EXPECT_LT(call.how.xscale, 1.2) << k.gold;
        EXPECT_LE(right, kCardIconX - icon->origin_x()) << k.gold;
      } else {
        EXPECT_DOUBLE_EQ(call.how.xscale, 1.2) << k.gold << " card " << k.card;
      }
      const double middle = call.y + f.draw.text_height(balance, 0) * call.how.yscale / 2;
      EXPECT_NEAR(middle, 35 + f.draw.text_height(balance, 0) * 1.2 / 2, 6) << "on the text line";
    }
    EXPECT_GE(copies, 2);
  }
}
