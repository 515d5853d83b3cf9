#pragma once
// Widgets, messages and the heads-up display draw above everything of the playfield, whose
// topmost layer is the burst particles at -60, and under the advert and the fade from black.
// Their order among themselves is written as a rank on depth's own scale (lower is nearer,
// from +5 down to -55) and packed here into the band from -61 to -80, so the boss-clear
// panel's particles at -71 still sit over the panel.
namespace zv {

constexpr double kPlayfieldTopDepth = -60;
constexpr double kWidgetNearestDepth = -80;

constexpr double ui_depth(double rank) { return kPlayfieldTopDepth - 1 + (rank - 5) * (19.0 / 60); }

}  // namespace zv
