#include "platform/frame_loop.h"

#include <chrono>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zv {

namespace {

constexpr double kFallenBehindSeconds = 0.25;  // start afresh rather than race to catch up

#ifdef __EMSCRIPTEN__
// The animation callback comes at the display's rate, which is rarely the game's: it
// runs as many game frames as their time allows, at most a few per callback.
struct BrowserLoop {
  const std::function<double()>* frame;
  double due_s = -1;
};

void browser_frame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  const double now_s = emscripten_get_now() / 1000.0;
  if (loop->due_s < 0 || now_s - loop->due_s > kFallenBehindSeconds) loop->due_s = now_s;
  int n = 0;
  for (; n < 3 && loop->due_s <= now_s; ++n) {
    const double seconds = (*loop->frame)();
    if (seconds < 0) {
      emscripten_cancel_main_loop();
      return;
    }
    loop->due_s += seconds;
  }
  // The page may watch what the frames cost.
  const double cost_ms = emscripten_get_now() - now_s * 1000.0;
  EM_ASM({ if (Module.zvFrameCost) Module.zvFrameCost($0, $1); }, n, cost_ms);
}
#endif

}  // namespace

void run_frame_loop(const std::function<double()>& frame, bool paced) {
#ifdef __EMSCRIPTEN__
  (void)paced;
  static BrowserLoop loop;
  loop.frame = &frame;
  // Rate 0 means the animation callback; "simulate an infinite loop" keeps this
  // function's caller, and so everything the frames use, alive.
  emscripten_set_main_loop_arg(browser_frame, &loop, 0, 1);
#else
  using Clock = std::chrono::steady_clock;
  auto due = Clock::now();
  for (;;) {
    const double seconds = frame();
    if (seconds < 0) return;
    if (!paced) continue;
    due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto now = Clock::now();
    if (due > now) std::this_thread::sleep_until(due);
    else if (now - due > std::chrono::duration<double>(kFallenBehindSeconds)) due = now;
  }
#endif
}

}  // namespace zv
