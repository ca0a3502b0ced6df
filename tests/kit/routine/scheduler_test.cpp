/*
 * Checks on which frame waiting routines resume and how they end, in simulated time so that the
 * machine's speed has no part in it. A test starts a routine, which runs at once up to its first
 * wait, then steps a Loop and compares frame numbers, flags or logs. Routines await tasks, which
 * hand their result or exception to the one awaiting them. Routines write to the test's locals
 * through references and pointers, so those locals must live as long as the routine can still run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/routine/awaitables.h"
#include "kit/routine/scheduler.h"

namespace kit {
namespace {

// A virtual frame loop: advance the clock by one fixed frame, then tick.
struct Loop {
  // Members are built in this order and destroyed in reverse, so the clock exists before the
  // scheduler that is given it and is still there when the scheduler goes.
  Clock clock;
  Scheduler scheduler{clock};
  int frame = 0;
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(Clock::kFixedFrameSeconds);
      // Counted before the tick, so a routine resumed by it sees the number of the frame it runs
      // in.
      ++frame;
      scheduler.Tick();
    }
  }
};

Routine Record(std::vector<std::string>& log, Loop& loop, double real, double scaled) {
  // Logged before the first wait: "start@0" shows that Start itself runs a routine up to that
  // point, without a tick.
  log.push_back("start@" + std::to_string(loop.frame));
  co_await WaitRealSeconds{real};
  log.push_back("real@" + std::to_string(loop.frame));
  co_await WaitSeconds{scaled};
  log.push_back("scaled@" + std::to_string(loop.frame));
  co_await NextFrame{};
  log.push_back("next@" + std::to_string(loop.frame));
}

TEST(Scheduler, WaitsCountFramesExactly) {
  Loop loop;
  std::vector<std::string> log;
  loop.scheduler.Start(Record(log, loop, 0.2, 0.5));
  loop.Step(60);
  // 0.2 s is 12 frames; 0.5 s of game time 30 more; then one frame.
  EXPECT_EQ(log, (std::vector<std::string>{"start@0", "real@12", "scaled@42", "next@43"}));
  EXPECT_EQ(loop.scheduler.Count(), 0u);
}

TEST(Scheduler, TimeScaleZeroStopsScaledWaitsOnly) {
  Loop loop;
  loop.clock.SetTimeScale(0);
  bool real_done = false, scaled_done = false;
  // A coroutine lambda reaches its captures through the lambda object, not through its own frame.
  // It therefore needs a name and must outlive the last resumption; starting a temporary lambda
  // would leave the captures dangling.
  auto real = [&]() -> Routine {
    co_await WaitRealSeconds{1.0};
    real_done = true;
  };
  auto scaled = [&]() -> Routine {
    co_await WaitSeconds{1.0};
    scaled_done = true;
  };
  loop.scheduler.Start(real());
  loop.scheduler.Start(scaled());
  // 120 frames are 2 s of real time, enough for the real wait, while the scaled one gains nothing.
  // At scale 1 the next 60 frames give it exactly its 1 s.
  loop.Step(120);
  EXPECT_TRUE(real_done);
  EXPECT_FALSE(scaled_done);
  loop.clock.SetTimeScale(1);
  loop.Step(60);
  EXPECT_TRUE(scaled_done);
}

Task<int> Inner(Loop& loop, int value) {
  co_await WaitRealSeconds{0.1};
  (void)loop;
  co_return value * 2;
}

Task<int> Immediate(int v) { co_return v + 1; }

TEST(Scheduler, AwaitsInnerTasksAndTheirResults) {
  Loop loop;
  int got = 0;
  int frame_done = -1;
  auto outer = [&]() -> Routine {
    // Inner waits 0.1 s, which is 6 frames, and returns 42. Immediate makes it 43 without waiting,
    // so both results arrive in frame 6.
    int a = co_await Inner(loop, 21);
    int b = co_await Immediate(a);
    got = b;
    frame_done = loop.frame;
  };
  loop.scheduler.Start(outer());
  loop.Step(10);
  EXPECT_EQ(got, 43);
  EXPECT_EQ(frame_done, 6);
}

// Tasks that finish without waiting hand control straight on; long chains of
// them (a loop over many, or a deep nesting) must neither run out of stack nor
// take more than the tick they run in.
Task<int> Nested(int depth) {
  // Each level adds 1 to the result of the one below, so the result equals the depth.
  if (depth == 0) co_return 0;
  co_return 1 + co_await Nested(depth - 1);
}
Task<int> NestedThenWait(Loop& loop, int depth) {
  if (depth == 0) {
    co_await NextFrame{};
    co_return loop.frame;
  }
  co_return co_await NestedThenWait(loop, depth - 1);
}

TEST(Scheduler, LongChainsOfFinishedTasksRunInOneTick) {
  Loop loop;
  long sum = 0;
  int depth = -1, frame_after_wait = -1;
  auto chains = [&]() -> Routine {
    // Immediate returns i + 1, so the sum runs from 1 to 200000. It is checked before any Step,
    // because Start alone must get through the loop and the first nesting.
    for (int i = 0; i < 200000; ++i) sum += co_await Immediate(i);
    depth = co_await Nested(50000);
    frame_after_wait = co_await NestedThenWait(loop, 50000);
  };
  loop.scheduler.Start(chains());
  EXPECT_EQ(sum, 200000L * 200001L / 2);
  EXPECT_EQ(depth, 50000);
  EXPECT_EQ(frame_after_wait, -1);  // waiting at the bottom of the nesting
  // One tick resumes the innermost task, and its result passes up through all 50000 levels within
  // that same tick.
  loop.Step();
  EXPECT_EQ(frame_after_wait, 1);
  EXPECT_EQ(loop.scheduler.Count(), 0u);
}

TEST(Scheduler, WaitUntilChecksAtOnceThenEveryFrame) {
  Loop loop;
  bool flag = true;
  int resumed_at = -1;
  auto r = [&]() -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    resumed_at = loop.frame;  // no suspension: the predicate already held
    flag = false;
    co_await WaitUntil{[&] { return flag; }};
    resumed_at = loop.frame;
  };
  loop.scheduler.Start(r());
  EXPECT_EQ(resumed_at, 0);
  // Five frames pass with the flag down; it is raised before the sixth, whose check lets the
  // routine go on.
  loop.Step(5);
  flag = true;
  loop.Step(1);
  EXPECT_EQ(resumed_at, 6);
}

TEST(Scheduler, CancellationEndsAWaitWithFalse) {
  Loop loop;
  CancellationSource source;
  std::vector<bool> results;
  auto r = [&]() -> Routine {
    // 100 s is far more than the four frames stepped here, so only the cancellation can end this
    // wait. The second wait then starts with a token already cancelled and also ends with false
    // within the same step.
    results.push_back(co_await WaitRealSeconds{100, source.Token()});
    results.push_back(co_await WaitUntil{[] { return false; }, source.Token()});
  };
  loop.scheduler.Start(r());
  loop.Step(3);
  source.Cancel();
  loop.Step(1);
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

// Lives in a coroutine's frame as a local, so its count rises when that frame is destroyed,
// finished or not.
struct Probe {
  int* destroyed;
  ~Probe() { ++*destroyed; }
};

Task<int> Forever(int* destroyed) {
  Probe p{destroyed};
  co_await WaitUntil{[] { return false; }};
  co_return 0;
}

TEST(Scheduler, StoppingOrDestroyingEndsNestedTasks) {
  int destroyed = 0;
  {
    Loop loop;
    auto outer = [&]() -> Routine {
      Probe p{&destroyed};
      co_await Forever(&destroyed);
    };
    auto h = loop.scheduler.Start(outer());
    loop.Step(2);
    EXPECT_TRUE(h.IsRunning());
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    // One probe in outer and one in Forever: stopping the outer routine also destroys the task it
    // awaits.
    EXPECT_EQ(destroyed, 2);
    // Start runs down to the wait in Forever, so both probes exist without a tick, and the end of
    // the Loop brings the count from 2 to 4.
    loop.scheduler.Start(outer());
  }
  EXPECT_EQ(destroyed, 4);  // the scheduler's end destroyed the second one
}

TEST(Scheduler, CompletionBridgesCallbacks) {
  Loop loop;
  Completion<std::string> done;
  std::string got;
  auto r = [&]() -> Routine { got = co_await done; };
  loop.scheduler.Start(r());
  loop.Step(2);
  EXPECT_EQ(got, "");
  done.Set("answer");
  loop.Step(1);
  EXPECT_EQ(got, "answer");
}

TEST(Scheduler, RoutineMayStopItselfAndStartOthers) {
  Loop loop;
  RoutineHandle self;
  int after = 0, other = 0;
  auto child = [&]() -> Routine {
    ++other;
    co_return;
  };
  auto r = [&]() -> Routine {
    // Start runs the routine up to its first wait before it returns the handle. Without this wait,
    // self would still be empty when Stop is called on it below.
    co_await NextFrame{};
    loop.scheduler.Start(child());
    // The code that is running goes on to the next co_await, but is never resumed after it, so
    // after stays 0.
    self.Stop();
    co_await NextFrame{};
    ++after;
  };
  self = loop.scheduler.Start(r());
  loop.Step(3);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(loop.scheduler.Count(), 0u);
}

Task<int> Throws() {
  co_await NextFrame{};
  throw std::runtime_error("bad answer");
}

TEST(Scheduler, AnExceptionEndsOnlyItsRoutines) {
  Loop loop;
  bool caught = false, other_ran = false;
  auto outer = [&]() -> Routine {
    try {
      // The exception is thrown a frame later, inside the task, and comes out of this co_await,
      // where outer can catch it.
      co_await Throws();
    } catch (const std::runtime_error&) {
      caught = true;
    }
  };
  auto lone = [&]() -> Routine {
    co_await NextFrame{};
    // With nothing awaiting this routine, the scheduler reports the exception on stderr and goes
    // on with the others: other still finishes in frame 6.
    throw std::runtime_error("nobody awaits me");
  };
  auto other = [&]() -> Routine {
    co_await WaitRealSeconds{0.1};
    other_ran = true;
  };
  loop.scheduler.Start(outer());
  loop.scheduler.Start(lone());
  loop.scheduler.Start(other());
  ::testing::internal::CaptureStderr();
  loop.Step(10);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(caught);
  EXPECT_TRUE(other_ran);
  EXPECT_NE(err.find("A routine ended with an exception: nobody awaits me"), std::string::npos);
  EXPECT_EQ(loop.scheduler.Count(), 0u);
}

TEST(RoutineHandle, OutlivesItsScheduler) {
  RoutineHandle handle;
  {
    Loop loop;
    auto forever = []() -> Routine {
      while (true) co_await NextFrame{};
    };
    handle = loop.scheduler.Start(forever());
    EXPECT_TRUE(handle.IsRunning());
  }
  // The handle must notice that the scheduler, and the routine with it, is gone, although the
  // routine never finished.
  EXPECT_FALSE(handle.IsRunning());
  handle.Stop();  // nothing to stop, and nothing freed is touched
}

}  // namespace
}  // namespace kit
