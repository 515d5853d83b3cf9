#pragma once
// What the boot screen sets up on its way out: the game's language, and the objects
// that live until the process ends (the advertising controller, the space background,
// the coin counter, the first planets). Each is created by its type's name, so an
// object whose code is not in the game yet is simply left out.
namespace zv {

struct Game;

void create_advert_controller(Game& g);
// Withdraws pending reminders when one is delivered (menus/reminders.h).
void create_reminder_controller(Game& g);
void create_lasting_objects(Game& g);
void create_first_planets(Game& g);

}  // namespace zv
