// The browser's frame loop: one frame per animation frame of the page, on
// real time. The page cannot block, so the loop hands control back to the
// browser between frames instead of sleeping.
#include <emscripten.h>

#include <algorithm>

#include "kit/app/engine.h"

namespace kit {
namespace {

struct LoopState {
  Engine* engine = nullptr;
  double last_ms = 0;
};
LoopState g_loop;

void OneAnimationFrame(void*) {
  Engine& engine = *g_loop.engine;
  if (engine.QuitRequested()) {
    emscripten_cancel_main_loop();
    return;
  }
  const double now = emscripten_get_now();
  double dt = (now - g_loop.last_ms) / 1000.0;
  g_loop.last_ms = now;
  if (dt > 0.1) dt = 0.1;  // a hidden tab gets no frames: do not jump the game ahead on return
  if (dt < 0) dt = 0;
  engine.RunFrame(dt);
}

}  // namespace

void Engine::RunUntilQuit(long frame_limit) {
  if (frame_limit >= 0) {
    // A given number of frames (the automation channel's "run"): back to
    // back on the real clock, as the page cannot wait between them.
    double last = emscripten_get_now();
    for (long run = 0; !QuitRequested() && run < frame_limit; ++run) {
      const double now = emscripten_get_now();
      RunFrame(std::min(0.1, (now - last) / 1000.0));
      last = now;
    }
    return;
  }
  g_loop.engine = this;
  g_loop.last_ms = emscripten_get_now() - FixedFrame() * 1000.0;  // the first frame is a whole one
  // Does not return: the caller's frame stays in place (nothing on its stack
  // is destroyed) and the browser calls OneAnimationFrame from now on.
  emscripten_set_main_loop_arg(OneAnimationFrame, nullptr, 0, 1);
}

}  // namespace kit
