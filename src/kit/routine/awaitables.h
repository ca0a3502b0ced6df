#pragma once
// The waits a routine can await. Each is resumed by the Scheduler's Tick on the
// frame its condition first holds. Waits given a CancellationToken end early
// when it is cancelled; `co_await` then yields false (true when the wait ran
// its course), so a routine can return: `if (!co_await WaitRealSeconds(1, t)) co_return;`
#include "kit/util/coroutine.h"
#include <functional>
#include <memory>
#include <optional>

#include "kit/routine/cancellation.h"
#include "kit/routine/scheduler.h"

namespace kit {

namespace detail {
template <class P>
Scheduler& SchedulerOf(std::coroutine_handle<P> h) {
  return *h.promise().scheduler;
}
}  // namespace detail

// Resumes on the next Tick.
struct NextFrame {
  NextFrame() {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Scheduler& s = detail::SchedulerOf(h);
    std::uint64_t at = s.TickCount();
    h.promise().ready = [&s, at] { return s.TickCount() > at; };
  }
  void await_resume() const noexcept {}
};

// Every wait has a constructor on purpose: g++ 12 destroys aggregate
// temporaries of a co_await expression twice, which breaks members such as
// tokens and functions. Keep them non-aggregates.

namespace detail {
// A wait of `seconds` on one of the clock's two times, ended early by a token.
template <bool kRealTime>
struct TimedWait {
  explicit TimedWait(double s, CancellationToken t = {}) : seconds(s), token(std::move(t)) {}
  double seconds;
  CancellationToken token;
  bool cancelled = false;

  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Clock& c = SchedulerOf(h).GetClock();
    double end = Now(c) + seconds;
    h.promise().ready = [this, &c, end] {
      if (token.IsCancelled()) return cancelled = true;
      return Now(c) + kTimeEpsilon >= end;
    };
  }
  bool await_resume() const noexcept { return !cancelled; }
  static double Now(const Clock& c) { return kRealTime ? c.RealTime() : c.Time(); }
};
}  // namespace detail

// Waits `seconds` of real (unscaled) time: a time scale of 0 does not stop it.
struct WaitRealSeconds : detail::TimedWait<true> {
  using TimedWait::TimedWait;
};

// Waits `seconds` of scaled game time: it stands still while the scale is 0.
struct WaitSeconds : detail::TimedWait<false> {
  using TimedWait::TimedWait;
};

// Waits until `predicate` holds; does not suspend when it holds already.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p, CancellationToken t = {})
      : predicate(std::move(p)), token(std::move(t)) {}
  std::function<bool()> predicate;
  CancellationToken token;
  bool cancelled = false;

  bool await_ready() {
    if (token.IsCancelled()) return cancelled = true;
    return predicate();
  }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    h.promise().ready = [this] {
      if (token.IsCancelled()) return cancelled = true;
      return predicate();
    };
  }
  bool await_resume() const noexcept { return !cancelled; }
};

// Waits for a routine started elsewhere to end (finished or stopped).
inline WaitUntil WaitForRoutine(RoutineHandle handle, CancellationToken token = {}) {
  return WaitUntil{[handle] { return !handle.IsRunning(); }, token};
}

// A one-shot result slot that bridges callbacks and routines: a callback calls
// Set(value); a routine awaits `co_await completion` and gets the value.
// Copies share the slot.
template <class T>
class Completion {
 public:
  Completion() : state_(std::make_shared<std::optional<T>>()) {}
  void Set(T value) const {
    if (!state_->has_value()) *state_ = std::move(value);
  }
  bool IsSet() const { return state_->has_value(); }
  const T& Value() const { return **state_; }

  bool await_ready() const noexcept { return IsSet(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    auto state = state_;
    h.promise().ready = [state] { return state->has_value(); };
  }
  T await_resume() const { return **state_; }

 private:
  std::shared_ptr<std::optional<T>> state_;
};

}  // namespace kit
