// The house advert as a desktop player meets it: it loads a moment after it is asked
// for, covers the screen with the studio's logo, a tip and a countdown, and pays the
// reward it was started for when it closes.
#include <gtest/gtest.h>

#include <string>

#include "core/language.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "game_fixture.h"
#include "menus/advert_flow.h"
#include "platform/house_adverts.h"

using namespace zv;

TEST(HouseAdvert, LoadsShowsItsCountdownOverTheScreenAndPaysTheGiftBoxWhenItCloses) {
  GameFixture f;
  f.world->set_sprites(game_sprites());
  choose_game_language(f.game);
  DeviceFacts& device = f.device;
  f.services.adverts = std::make_unique<HouseAdverts>(HouseAdvertsSetup{[&device] { return device.now() * 86400; }});
  f.world->start_room(room_home);
  auto* ads = f.world->create<trg_ads>(kRoomCentre, 700);
  f.services.adverts->load();
  f.frames(30);
  EXPECT_EQ(f.game.gs.reward, 0) << "still loading";
  f.frames(40);
  ASSERT_EQ(f.game.gs.reward, 1);

  f.game.gs.prize = f.device.now();
  ASSERT_TRUE(start_rewarded_advert(f.game, ad_reward_gift_box, 90));
  f.frames(2);
  EXPECT_TRUE(f.services.adverts->screen().on_screen);
  auto drew = [&](const std::string& s) {
    for (const auto& c : f.draw.calls)
      if (c.what == "text" && c.name.find(s) != std::string::npos) return true;
    return false;
  };
  const std::string count = f.game.text("trg_ads", "text6");
  ASSERT_FALSE(count.empty());
  EXPECT_TRUE(drew(count + "5"));
  EXPECT_TRUE(drew(f.game.text("trg_ads", "text5")));
  bool logo = false;
  for (const auto& c : f.draw.calls) logo |= c.what == "sprite" && c.name == "s_logo_kestrowl";
  EXPECT_TRUE(logo);
  f.frames(60);
  EXPECT_TRUE(drew(count + "3")) << "a visible countdown";
  EXPECT_NE(f.game.gs.prize, 0) << "nothing is paid while it shows";

  f.frames(95);
  EXPECT_FALSE(f.services.adverts->screen().on_screen);
  EXPECT_EQ(f.game.gs.prize, 0) << "the gift box is ready at once";
  EXPECT_EQ(ads->show, 0);
  EXPECT_FALSE(drew(count));
  f.frames(65);
  EXPECT_EQ(f.game.gs.reward, 1) << "the next advert is ready for the next offer";
}
