#pragma once
// Runs awaitable steps of the screens on a virtual clock, one tick a frame.
#include <optional>

#include "kit/routine/scheduler.h"
#include "kit/time/clock.h"

namespace zorbel::screens::testing {

class RoutineRunner {
 public:
  kit::Clock clock;
  kit::Scheduler scheduler{clock};

  // Starts `task`; its result lands in the returned slot when it ends.
  template <class T>
  std::shared_ptr<std::optional<T>> Start(kit::Task<T> task) {
    auto slot = std::make_shared<std::optional<T>>();
    scheduler.Start(Keep(std::move(task), slot));
    return slot;
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(kit::Clock::kFixedFrameSeconds);
      scheduler.Tick();
    }
  }

 private:
  template <class T>
  static kit::Task<void> Keep(kit::Task<T> task, std::shared_ptr<std::optional<T>> slot) {
    *slot = co_await task;
  }
};

}  // namespace zorbel::screens::testing
