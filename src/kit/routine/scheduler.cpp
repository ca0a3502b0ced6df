/*
 * Runs coroutines: starting one runs it to its first wait, and Tick resumes those whose innermost
 * promise has a ready condition that holds. Stopping only marks an entry; Sweep destroys marked
 * and finished routines once running_depth_ shows that none is executing. Handles refer to
 * routines by id, so they may outlive them.
 */
#include "kit/routine/scheduler.h"
#include "kit/log/log.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

namespace kit {

namespace {
void LogRoutineError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    kit::log::Error("A routine ended with an exception: %s", ex.what());
  } catch (...) {
    kit::log::Error("A routine ended with an exception");
  }
}
}  // namespace

Scheduler* RoutineHandle::Live() const {
  auto s = scheduler_.lock();
  return s ? *s : nullptr;
}

bool RoutineHandle::IsRunning() const {
  Scheduler* s = Live();
  return s && s->IsRunning(id_);
}

void RoutineHandle::Stop() {
  if (Scheduler* s = Live()) s->Stop(id_);
}

Scheduler::~Scheduler() {
  // Destroying a root frame destroys the inner tasks it holds as temporaries.
  for (auto& e : entries_) {
    if (e->root) e->root.destroy();
  }
}

RoutineHandle Scheduler::StartHandle(std::coroutine_handle<> h, detail::PromiseBase* p) {
  auto entry = std::make_unique<detail::RoutineEntry>();
  entry->id = next_id_++;
  entry->root = h;
  entry->root_promise = p;
  entry->stack.push_back(h);
  entry->promises.push_back(p);
  p->scheduler = this;
  p->entry = entry.get();
  detail::RoutineEntry& e = *entry;
  entries_.push_back(std::move(entry));
  // Made from the id before the first resume, since Sweep below already frees the entry of a
  // routine that never waits.
  RoutineHandle handle(self_, e.id);
  Resume(e, h);
  Sweep();
  return handle;
}

void Scheduler::Resume(detail::RoutineEntry& e, std::coroutine_handle<> h) {
  ++running_depth_;
  // The routine runs until it waits; a chain of hand-offs cut short (HandOff)
  // goes on here, from a stack that has unwound.
  do {
    e.direct_handoffs = 0;
    h.resume();
    h = std::exchange(e.deferred, {});
  } while (h);
  --running_depth_;
}

void Scheduler::Tick() {
  // Counted first: a NextFrame wait set at tick 4 asks for a count above 4 and so holds at 5.
  ++ticks_;
  // Routines started during this tick are in the list already but are only
  // checked from the next tick on.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    detail::RoutineEntry& e = *entries_[i];
    if (e.stop_requested || e.promises.empty()) continue;
    detail::PromiseBase* inner = e.promises.back();
    if (inner->done || !inner->ready) continue;
    if (!inner->ready()) continue;
    // Cleared before resuming, because the routine stores its next condition while it runs.
    inner->ready = nullptr;
    Resume(e, e.stack.back());
  }
  Sweep();
}

void Scheduler::Sweep() {
  // A routine may stop itself from inside, and its frame must not be destroyed while it executes.
  if (running_depth_ > 0) return;
  for (std::size_t i = 0; i < entries_.size();) {
    detail::RoutineEntry& e = *entries_[i];
    bool finished = e.stack.empty();
    if (finished || e.stop_requested) {
      auto root = e.root;
      // The error lives in the promise, so it is logged before the root frame goes.
      if (finished && e.root_promise && e.root_promise->error) LogRoutineError(e.root_promise->error);
      // The entry leaves the list before destroy, as destructors in the frame may call the
      // scheduler again.
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      if (root) root.destroy();
    } else {
      ++i;
    }
  }
}

// A stopped routine counts as not running at once, even if its frame still awaits Sweep.
bool Scheduler::IsRunning(std::uint64_t id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const auto& e) { return e->id == id && !e->stop_requested && !e->stack.empty(); });
}

void Scheduler::Stop(std::uint64_t id) {
  for (auto& e : entries_) {
    if (e->id == id) e->stop_requested = true;
  }
  Sweep();
}

void Scheduler::StopAll() {
  for (auto& e : entries_) e->stop_requested = true;
  Sweep();
}

std::size_t Scheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const auto& e) { return !e->stop_requested && !e->stack.empty(); }));
}

}  // namespace kit
