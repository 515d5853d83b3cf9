#pragma once
// Score and combo: the tier and multiplier rules, the kill-chain raise with its
// banners, and the top-of-screen display the run director draws every frame.
#include <string>

namespace zv {

struct Game;
struct GameState;
class World;

int combo_tier(double combo);            // 1 below 50, 2 below 100, 3 from 100
double score_multiplier(const GameState& gs);  // the tier, doubled during double score
// The standard kill's score: value x multiplier x the plane's score factor.
double kill_score(const GameState& gs, double sc);
// The thief's and the rocket's score: value x the combo's fiftieths rounded up x the
// score factor, the factor alone at combo 0; doubled during double score.
double chain_kill_score(const GameState& gs, double sc);

// A counted kill at (x, y): raises the combo, shows the FEVER / SUPER banner at 50 and
// 100 and, for a standard kill, the kill-chain message at every multiple of 50.
void raise_combo(Game& g, double x, double y, bool standard_kill);
// The thief's and the rocket's raise: the same, with the FEVER banner once more at 51.
void raise_chain_combo(Game& g, double x, double y);

// The display of a normal run (score, multiplier, combo bar, labels, playfield frame).
void draw_score_display(Game& g, bool boss_encounter, const std::string& txt0, const std::string& txt1);
// The boss rush's display: the score alone, without multiplier, bar or frame.
void draw_score_alone(Game& g);
// Double score runs down one frame at a time while the run plays.
void run_down_double(GameState& gs);
// One frame of screen shake: the view is displaced on odd values, at rest on even ones.
void apply_screen_shake(GameState& gs, World& w);
// The score text shrinks back from 1.6 to 1 in two frames.
void decay_score_pulse(GameState& gs);

}  // namespace zv
