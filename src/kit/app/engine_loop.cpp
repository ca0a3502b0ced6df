// The desktop's frame loop: frames on real time, paced at 60 a second.
#include <chrono>
#include <thread>

#include "kit/app/engine.h"

namespace kit {

void Engine::RunUntilQuit(long frame_limit) {
  using clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(FixedFrame());
  auto last = clock::now() - std::chrono::duration_cast<clock::duration>(frame);  // the first frame is a whole one
  for (long run = 0; !QuitRequested() && (frame_limit < 0 || run < frame_limit); ++run) {
    auto start = clock::now();
    double dt = std::chrono::duration<double>(start - last).count();
    last = start;
    if (dt > 0.1) dt = 0.1;  // after a stall, do not jump the game ahead
    RunFrame(dt);
    auto spent = clock::now() - start;
    if (spent < frame) std::this_thread::sleep_for(frame - spent);
  }
}

}  // namespace kit
