#include "run/life_display.h"

#include <cmath>
#include <string>

#include "core/game_colors.h"
#include "core/widget_depth.h"
#include "engine/world.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr double kRestY = 85;
constexpr double kDepth = ui_depth(-30);

// The plane, even while the pause menu holds it (find() would not see it then).
const cha_pl* any_plane(const World& w) {
  const cha_pl* found = nullptr;
  w.each_instance([&](const Instance& i) {
    if (!found && i.is_kind_of(cha_pl::desc)) found = static_cast<const cha_pl*>(&i);
  });
  return found;
}

}  // namespace

void ui_life::create() {
  depth = kDepth;
  sprite = world().sprites().id_of("s_ui_life");
  image_speed = 0;
  y = kRestY;  // in line with the pause button, which does the same
}

void ui_life::draw() {
  const cha_pl* plane = any_plane(world());
  if (!plane) return;
  const bool cjk = gs().language == 1;
  TextStyle st;
  st.font = font();
  const std::string hp = std::to_string(static_cast<long long>(std::floor(plane->hp + 1e-5)));
  st.color = kGrey;
  world().draw().text(x + 40, y + 2, hp, st);
  st.color = kWhite;
  world().draw().text(x + 40, cjk ? y : y - 2, hp, st);
  draw_self();
}

}  // namespace zv
