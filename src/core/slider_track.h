#pragma once
// What every slider of the pause menu and the settings panel shares: a track 266 units
// long from its left end, a knob pressed in layer 1 that then follows its finger along
// the track, and a caption above the knob's travel.
#include <string>

#include "core/game.h"

namespace zv {

struct TextBox;

constexpr double kSliderLength = 266;
constexpr double kKnobHalfHeight = 30;  // the knob picture is 60 units high

// Sets the knob's picture and depth.
void set_up_knob(GameObject& knob);
// Takes a press on the knob unless it is held already or another layer is open;
// `press` becomes 1 and `touch` the pressing finger.
bool grab_knob(GameObject& knob, double& press, int& touch);
// Moves a held knob with its finger, kept on the track; true in the frame it is let go.
bool drag_knob(GameObject& knob, double left_end, double& press, int& touch);
// The track's caption centred at `centre_x`, its foot above the knob's top.
void draw_slider_caption(GameObject& track, double centre_x, const std::string& word, const TextBox& box);

}  // namespace zv
