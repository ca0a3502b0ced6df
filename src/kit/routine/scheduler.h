#pragma once
// Runs routines: starts them, resumes the ones whose wait holds once per Tick,
// and destroys them when they finish, when stopped or with the scheduler.
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/routine/task.h"
#include "kit/time/clock.h"

namespace kit {

class Scheduler;

// Refers to a started routine. Safe to keep and use after the routine ended
// and after its scheduler is gone: it then reports not running and Stop does
// nothing (it holds a weak reference to the scheduler).
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  void Stop();
  std::uint64_t Id() const { return id_; }

 private:
  friend class Scheduler;
  RoutineHandle(std::weak_ptr<Scheduler* const> s, std::uint64_t id) : scheduler_(std::move(s)), id_(id) {}
  Scheduler* Live() const;
  std::weak_ptr<Scheduler* const> scheduler_;
  std::uint64_t id_ = 0;
};

class Scheduler {
 public:
  explicit Scheduler(Clock& clock = Clock::Main()) : self_(std::make_shared<Scheduler* const>(this)), clock_(&clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine at once up to its first wait. Results of a Task<T> are
  // dropped; await a task from a routine to use its value.
  template <class T>
  RoutineHandle Start(Task<T> task) {
    auto h = task.Release();
    if (!h) return {};
    return StartHandle(h, &h.promise());
  }

  // Resumes every routine whose wait holds. Call once per frame, after the
  // clock has advanced.
  void Tick();

  bool IsRunning(std::uint64_t id) const;
  void Stop(std::uint64_t id);
  void StopAll();
  std::size_t Count() const;

  Clock& GetClock() const { return *clock_; }
  std::uint64_t TickCount() const { return ticks_; }

 private:
  RoutineHandle StartHandle(std::coroutine_handle<> h, detail::PromiseBase* p);
  void Resume(detail::RoutineEntry& e, std::coroutine_handle<> h);
  void Sweep();

  // What handles refer to; expires with the scheduler.
  std::shared_ptr<Scheduler* const> self_;
  Clock* clock_;
  std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
  std::uint64_t next_id_ = 1;
  std::uint64_t ticks_ = 0;
  int running_depth_ = 0;
};

}  // namespace kit
