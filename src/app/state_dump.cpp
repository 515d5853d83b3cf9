/*
 * Renders the game state as text in INI form, built whole in memory by state_dump_text and put on
 * disk by write_state_dump. Reals pass through number(), so the same value is spelled the same way
 * in each section.
 */
#include "app/state_dump.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "core/game.h"
#include "engine/world.h"
#include "platform/ini_file.h"

namespace zv {

namespace {
// The shortest form that reads back the same, as the save file writes it ("10", not "1e+01").
std::string number(double v) {
  // Infinities and NaN get fixed spellings here, so format_real is only given finite values.
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
  return format_real(v);
}
}  // namespace

std::string state_dump_text(Game& game, const World& world) {
  std::string out = "[game]\n";
  for (const StateField& f : state_fields(game.gs)) out += f.name + "=" + number(*f.value) + "\n";
  out += "txt=" + game.gs.txt + "\n";

  const ViewRect v = world.visible_view();
  out += "\n[runtime]\n";
  out += "room=" + world.room_name() + "\n";
  out += "frame=" + std::to_string(world.frame()) + "\n";
  out += "view_x=" + number(v.x) + "\nview_y=" + number(v.y) + "\n";
  out += "view_w=" + number(v.w) + "\nview_h=" + number(v.h) + "\n";
  out += "port_w=" + std::to_string(world.port_w) + "\nport_h=" + std::to_string(world.port_h) + "\n";
  out += "room_speed=" + std::to_string(world.room_speed) + "\n";

  std::map<std::string, int> counts;
  const TypeRegistry& reg = TypeRegistry::get();
  // Types that have a make entry start at zero, so they are listed even with no live instance. A
  // type without one appears only when an instance of it is counted below.
  for (int i = 0; i < reg.count(); ++i)
    if (reg.at(i)->make) counts[reg.at(i)->name] = 0;
  world.each_instance([&](const Instance& inst) { ++counts[inst.type().name]; });
  out += "\n[instances]\n";
  // The map is sorted by name, so the order of the lines doesn't depend on the order of
  // registration.
  for (const auto& [name, n] : counts) out += name + "=" + std::to_string(n) + "\n";
  return out;
}

bool write_state_dump(const std::string& path, Game& game, const World& world) {
  // Binary mode keeps each newline a single byte on every platform; trunc replaces an earlier
  // dump.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f << state_dump_text(game, world);
  return static_cast<bool>(f);
}

}  // namespace zv
