#pragma once
// What the normal run and the boss rush share: the objects every run starts with, and
// the per-frame steps both run from their controller's draw (the resume lead-in, the
// rocks and the death hand-off).
namespace zv {

struct Game;

// The plane, the hit-point display, the pause button and the music controller of a run.
void create_run_objects(Game& g);
// The boss screenshots of the last run go when a run starts.
void delete_boss_screenshots(Game& g);

// While `pause` runs down after a resume or a revive: the big countdown, its grey copy
// `shadow_drop` units lower (layout 1: 10), then full speed and sound again at 0.
void resume_lead_in(Game& g, double shadow_drop);

// Now and then a large rock with `large_hp` hit points or a small one from either side,
// timed by the controller's `t_rock`.
void release_rocks(Game& g, double& t_rock, double large_hp);

// 59 frames after the plane's destruction: the revive offer on the first death, the
// game-over screen after that.
void death_hand_off(Game& g);

// The window closed in the middle of a run: the coins collected so far are written as
// the run's checkpoint, so quitting loses none of them. Elsewhere nothing is written.
void save_run_on_quit(Game& g);

}  // namespace zv
