#pragma once
// Runs the game's frames. On the desktop this is a loop that waits out each frame's
// time; in a browser the page's animation callback drives the frames instead, since a
// page that never returns to the browser never shows anything.
#include <functional>

namespace zv {

// Calls `frame` until it returns a negative number; otherwise it returns the seconds
// that frame lasts. `paced` false runs the frames back to back (headless runs).
// In a browser this never returns: the frames go on until the page closes.
void run_frame_loop(const std::function<double()>& frame, bool paced);

}  // namespace zv
