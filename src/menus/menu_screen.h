#pragma once
// What every menu screen's controller does first: ask for a rewarded advert, lay the
// view out for the display and fade in from black.
namespace zv {

struct Game;

void open_menu_screen(Game& g);

}  // namespace zv
