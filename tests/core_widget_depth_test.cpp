// Every widget, message and heads-up display draws above every object of the playfield
// and below the fade from black: each type of the table is created and its depth read.
#include <gtest/gtest.h>

#include <string>

#include "core/rooms.h"
#include "core/widget_depth.h"
#include "effects/debris_bursts.h"
#include "effects/shine.h"
#include "engine/type_info.h"
#include "game_fixture.h"

using namespace zv;

namespace {

// Creates one instance of every type that its ancestry or name marks as interface or playfield,
// and checks its depth straight after creation against the band for its group. A lower depth is
// drawn nearer the viewer, so displays must lie below kPlayfieldTopDepth but not below
// kWidgetNearestDepth, while play objects must be at kPlayfieldTopDepth or deeper. A type that
// fits neither group is passed over without a message, so a new name prefix has to be added to the
// lists to be checked.
bool name_starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

TEST(WidgetDepth, WidgetsMessagesAndTheDisplayDrawAbovePlayfieldObjects) {
  static_assert(kBurstDepth == kPlayfieldTopDepth, "bursts are the playfield's top layer");
  static_assert(ui_depth(5) < kPlayfieldTopDepth && ui_depth(-55) >= kWidgetNearestDepth, "the band");
  static_assert(kWidgetNearestDepth > kFadeInDepth, "the fade covers everything");
  GameFixture f;
  f.world->set_sprites(game_sprites());
  f.world->start_room(room_game);
  f.frames(2);
  TypeRegistry& reg = TypeRegistry::get();
  const TypeDesc* widget = reg.find("ui_mother");
  ASSERT_NE(widget, nullptr);
  int widgets = 0, playfield = 0;
  for (int i = 0; i < reg.count(); ++i) {
    const TypeDesc* t = reg.at(i);
    // Types without a make function are left out, since the depth is read from a live instance.
    if (!t->make) continue;
    const std::string name = t->name;
    const bool display = widget->includes(*t) || name_starts_with(name, "trg_words") || name == "trg_game" ||
                         name == "trg_bsmd" || name == "trg_boss";
    const bool play = !display && !name_starts_with(name, "trg_") && (name_starts_with(name, "ptc_") || name_starts_with(name, "pl_") ||
                                                                 name_starts_with(name, "boss_") || name_starts_with(name, "enemy_") ||
                                                                 name_starts_with(name, "blt") || name_starts_with(name, "coin") ||
                                                                 name_starts_with(name, "buff_") || name == "cha_pl");
    // Effects thrown by a menu widget are drawn with the widgets.
    if (name == "ptc_coin_toss") continue;
    if (!display && !play) continue;
    Instance* inst = f.world->create_by_name(name, 426, 500);
    ASSERT_NE(inst, nullptr) << name;
    const double depth = inst->depth;
    // The depth is copied before this, and each instance goes before the next is made, so they do
    // not pile up in the room.
    f.world->destroy(inst);
    if (display) {
      ++widgets;
      EXPECT_LT(depth, kPlayfieldTopDepth) << name << " draws under the playfield: give it a ui_depth()";
      EXPECT_GE(depth, kWidgetNearestDepth) << name << " draws over the advert or the fade";
    } else {
      ++playfield;
      EXPECT_GE(depth, kPlayfieldTopDepth) << name << " draws over the widgets";
    }
  }
  // Without these two counts a changed prefix could leave a group empty and the loop would pass
  // with nothing checked.
  EXPECT_GT(widgets, 0);
  EXPECT_GT(playfield, 0);
}
