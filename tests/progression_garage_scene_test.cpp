// The garage drawn whole by the real renderer, and every garage text of every language
// measured with the real fonts: texts are shrunk to fit the playfield, but never below 0.85
// of their size, and the floating messages wrap to at most three lines.
#include <gtest/gtest.h>

#include <string>

#include "core/language.h"
#include "core/rooms.h"
#include "core/text_draw.h"
#include "progression/garage.h"
#include "progression/plane_table.h"
#include "scene_fixture.h"
#include "language_files.h"

using namespace zv;

TEST_F(SceneFixture, GarageTextsFitInEveryLanguage) {
  Draw& d = video.draw();
  for (const char* file : kLanguageFiles) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(f.game.lang.open(f.game.lang_path(file)));
    const FontId font = font_for_file(file);
    auto width = [&](const std::string& t, double scale) { return d.text_width(t, font) * scale; };
    for (int avt = 0; avt < kPlaneCount; ++avt) {
      const std::string sec = "bt_avt" + std::to_string(avt);
      const int first = plane_condition(avt) == 1 ? 1 : 0;
      EXPECT_LE(width(f.game.text(sec, "text" + std::to_string(first)), 1.6), 600) << sec << " name";
      EXPECT_LE(width(f.game.text(sec, "text" + std::to_string(first + 1)), 0.85), 600) << sec << " first line";
      EXPECT_LE(width(f.game.text(sec, "text" + std::to_string(first + 2)), 0.85), 600) << sec << " second line";
      // The condition sits left-aligned 110 units left of the centre, up to the playfield's edge.
      if (first == 1) { EXPECT_LE(width(f.game.text(sec, "text0"), 1), 420) << sec << " condition"; }
    }
    f.game.gs.language = std::string(file).size() <= 6 && (file[0] == 'j' || file[0] == 'k' || file[0] == 'c') ? 1 : 0;
    TextStyle st;
    st.font = font;
    st.xscale = st.yscale = 1.5;
    for (const std::string& m : {win_message(f.game, 22), f.game.text("bt_plane_slt", "text1")})
      EXPECT_LE(wrap_text(d, m, st, 600).size(), 3u) << m;
    EXPECT_LE(width(f.game.text("bt_plane_slt", "text0"), 0.6), 130) << "pointer label";
  }
}

TEST_F(SceneFixture, GarageOnAnOwnedPlane) {
  add_background();
  f.game.gs.avt = 13;
  f.game.gs.avt_lock[13] = 1;
  f.game.gs.gold = 5000;
  f.game.gs.new_avt = 8;  // plane 24 just won: the pointer shows the way
  f.world->start_room(room_shop_garage);
  run(20);
  EXPECT_GT(keep("garage_owned_with_pointer"), 20000);
}
