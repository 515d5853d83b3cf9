/*
 * Builds one JSON object as text by appending its pieces in a fixed order, reading the game and
 * the world without changing either. The numbers pass through one small formatter, so each piece
 * carries its own commas and braces, and the pieces form valid JSON only in this order.
 */
#include "app/page_report.h"

#include <cstdio>

#include "core/game.h"
#include "engine/world.h"
#include "player/plane.h"
#include "run/life_display.h"
#include "run/pause_button.h"
#include "run/pause_menu.h"
#include "run/revive_offer.h"

namespace zv {

namespace {

// Formats up to three numbers, all as double, so a format may use %f or %g but not %d. Values the
// format does not use are ignored. A piece longer than 95 characters would be cut without notice
// and break the JSON, so long ones are split over several calls.
void append(std::string& out, const char* format, double a, double b = 0, double c = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, format, a, b, c);
  out += buf;
}

}  // namespace

std::string page_report_json(const Game& game, const World& world) {
  // Room names are plain identifiers, so they need no escaping.
  std::string out = "{\"room\":\"" + world.room_name() + "\"";
  // %.0f prints the frame in full; %g would turn 1234567 into 1.23457e+06.
  append(out, ",\"frame\":%.0f,\"ui\":%g,\"gold\":%.3f", static_cast<double>(world.frame()), game.gs.ui,
         game.gs.gold);
  // The view has four numbers and append takes three, so this call leaves the object open and the
  // next one closes it.
  append(out, ",\"view\":{\"x\":%.2f,\"y\":%.2f,", world.view.x, world.view.y);
  append(out, "\"w\":%.2f,\"h\":%.2f}", world.view.w, world.view.h);
  // Without a plane the key is still written, as null, so a reader finds it in every report.
  if (const cha_pl* plane = world.first<cha_pl>()) append(out, ",\"plane\":{\"x\":%.2f,\"y\":%.2f}", plane->x, plane->y);
  else out += ",\"plane\":null";
  // The comparisons become 1 or 0 when passed as double, so these fields are JSON numbers, not
  // true or false.
  append(out, ",\"pauseMenu\":%g,\"pauseButton\":%g,\"lives\":%g", world.count<bt_resume>() > 0,
         world.count<bt_pause>() > 0, world.count<ui_life>() > 0);
  append(out, ",\"reviveOffer\":%g", world.count<ui_big_heart>() > 0);
  out += ",\"touches\":[";
  // A comma goes before each entry but the first one written, which need not be slot 0.
  bool first = true;
  for (int i = 0; i < kMaxTouches; ++i) {
    const TouchPoint& t = world.touch(i);
    if (!t.held) continue;
    if (!first) out += ',';
    first = false;
    // Slots that are not held are left out, so an entry's place in the array is not its slot: with
    // 0 and 2 held, the second entry carries slot 2.
    append(out, "{\"slot\":%g,\"x\":%.1f,\"y\":%.1f}", i, t.x, t.y);
  }
  out += "]}";
  return out;
}

}  // namespace zv
