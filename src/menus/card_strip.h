#pragma once
// The strip across the top of every menu screen while a bonus card is active: the card's
// icon and the time it has left. The screen's controller carries it: its own picture is
// the icon, its `ttt` the card's length in seconds, fixed when the screen opens. The strip
// is what ends a card, so a card that runs out during a run lasts until the next menu.
#include <string>

#include "core/game.h"

namespace zv {

// Seconds a card lasts at a duration factor of 1 (the advert makes it 3).
constexpr double kCardSeconds = 300;
// The strip spans the view's width from the room's top down to here.
constexpr double kCardStripBottom = 70;

// The icon frame of the strip for card kinds 1 to 5.
int card_icon_frame(double card);

// On the controller's creation: its length from `card_bonus`, the icon picture and frame,
// and its place at (centre - 100, 35).
void set_up_card_strip(GameObject& controller, double& ttt);
// A card was taken on this screen: the strip starts again at the new length and kind.
void restart_card_strip(GameObject& controller, double& ttt);
// Each frame, in the controller's draw: while a card is active and no panel is open
// (`with_panels`: also while one is), draws the strip or ends a card whose time is up.
void draw_card_strip(GameObject& controller, double ttt, bool with_panels = false);

// Seconds the active card has left, never below 0 and never above `ttt`.
long card_seconds_left(const GameState& gs, double ttt, double now);
// The time left as the strip shows it: hours, minutes, seconds ("0:04:59").
std::string card_time_text(long seconds);

}  // namespace zv
