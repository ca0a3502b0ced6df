#pragma once
// Routines and tasks on C++20 coroutines.
//
// A `Task<T>` is a coroutine that produces a T (`co_return value;`); a
// `Routine` is a `Task<void>`. They do nothing until started on a Scheduler
// (`scheduler.Start(MyRoutine())`) or awaited from another routine
// (`int n = co_await CountTask();`), which runs the inner one to completion
// before the outer one goes on. Everything is resumed by Scheduler::Tick on the
// main thread. An exception thrown in a task reaches the routine awaiting it;
// one that nobody awaits ends its routine with a log line. Destroying a routine (stopping it, or destroying the
// scheduler that runs it) destroys every routine it is awaiting as well.
#include "kit/util/coroutine.h"
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kit {

class Scheduler;

namespace detail {

struct RoutineEntry;

struct PromiseBase {
  Scheduler* scheduler = nullptr;
  RoutineEntry* entry = nullptr;
  std::coroutine_handle<> parent;
  // Set by a wait while the routine is suspended on it: resumes when it holds.
  std::function<bool()> ready;
  bool done = false;

  // An exception ends this routine; an awaiting routine gets it rethrown,
  // and one that nobody awaits is logged when the scheduler sweeps it.
  std::exception_ptr error;

  std::suspend_always initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

// The running stack of one started routine: the root, then each awaited inner
// task. Only the innermost is ever resumed by the scheduler.
struct RoutineEntry {
  std::uint64_t id = 0;
  std::coroutine_handle<> root;
  PromiseBase* root_promise = nullptr;
  std::vector<std::coroutine_handle<>> stack;
  std::vector<PromiseBase*> promises;
  bool stop_requested = false;
  // Hand-offs from one task straight to the next since the scheduler last
  // resumed this routine, and the task to go on with once the stack has
  // unwound (see HandOff).
  int direct_handoffs = 0;
  std::coroutine_handle<> deferred;
};

// A task that starts an inner one, or that finishes and goes back to the one
// awaiting it, resumes that one directly. Where the compiler cannot make that
// a tail call (the browser build, unoptimised builds) every hand-off is a
// native stack frame, and a loop awaiting thousands of tasks that complete at
// once would run out of stack. After this many hand-offs in a row the next
// task is left to the scheduler instead, which resumes it as soon as the
// stack has unwound, in the same tick.
inline constexpr int kMaxDirectHandoffs = 64;

inline std::coroutine_handle<> HandOff(RoutineEntry* entry, std::coroutine_handle<> next) noexcept {
  if (!entry || ++entry->direct_handoffs < kMaxDirectHandoffs) return next;
  entry->deferred = next;
  return std::noop_coroutine();
}

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    PromiseBase& p = h.promise();
    p.done = true;
    if (p.entry && !p.entry->stack.empty()) {
      p.entry->stack.pop_back();
      p.entry->promises.pop_back();
    }
    if (p.parent) return HandOff(p.entry, p.parent);
    return std::noop_coroutine();
  }
  void await_resume() const noexcept {}
};

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  void return_value(T v) { value = std::move(v); }
};
template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting from another routine: the inner task joins the outer one's stack
  // and starts at once.
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) noexcept {
    detail::PromiseBase& op = outer.promise();
    promise_type& ip = handle_.promise();
    ip.scheduler = op.scheduler;
    ip.entry = op.entry;
    ip.parent = outer;
    op.ready = nullptr;
    op.entry->stack.push_back(handle_);
    op.entry->promises.push_back(&ip);
    return detail::HandOff(op.entry, handle_);
  }
  T await_resume() {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*handle_.promise().value);
  }

 private:
  friend class Scheduler;
  explicit Task(Handle h) : handle_(h) {}
  Handle Release() { return std::exchange(handle_, {}); }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

using Routine = Task<void>;

}  // namespace kit
