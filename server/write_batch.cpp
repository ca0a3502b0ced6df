#include "server/write_batch.h"

#include <thread>

#include "server/database.h"

namespace zorbel::server {

void WriteBatch::Request::Wake() {
  if (state_.exchange(kWoken, std::memory_order_acq_rel) == kAsleep) asleep_.release();
}

void WriteBatch::Request::WakeOthers() {
  Request* first = then[0];
  Request* second = then[1];
  if (first) first->Wake();
  if (second) second->Wake();
}

void WriteBatch::Request::Wait() {
  auto until = std::chrono::steady_clock::now() + kWatch;
  for (int i = 1;; ++i) {
    if (state_.load(std::memory_order_acquire) == kWoken) return;
    if (i % 16 == 0 && std::chrono::steady_clock::now() >= until) break;
    std::this_thread::yield();
  }
  int waiting = kWaiting;
  if (state_.compare_exchange_strong(waiting, kAsleep, std::memory_order_acq_rel)) asleep_.acquire();
}

void WriteBatch::Run(const std::function<bool()>& work) {
  Request r;
  r.work = &work;
  bool lead = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    queue_.push_back(&r);
    if (!leading_) lead = leading_ = true;
  }
  if (!lead) {
    r.Wait();
    lead = r.lead;
    r.WakeOthers();
  }
  // A leader's own request is the oldest in the queue: its first batch runs it.
  if (lead) Lead(r);
  if (r.thrown) std::rethrow_exception(r.thrown);
  if (!r.failure.empty()) throw DatabaseError{r.failure};
}

void WriteBatch::Lead(Request& own) {
  own_ = &own;
  std::vector<Request*> taken;
  taken.reserve(kMaxRequests);
  for (int batch = 1;; ++batch) {
    TakeQueued(taken, kMaxRequests);
    RunBatch(taken);
    taken.clear();
    Request* next = nullptr;
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (queue_.empty()) {
        own_ = nullptr;
        leading_ = false;
        return;
      }
      if (batch < kBatchesPerLeader) continue;
      next = queue_.front();
      next->lead = true;
      own_ = nullptr;
    }
    next->Wake();
    return;
  }
}

void WriteBatch::TakeQueued(std::vector<Request*>& into, std::size_t most) {
  std::lock_guard<std::mutex> guard(lock_);
  while (most > 0 && !queue_.empty()) {
    into.push_back(queue_.front());
    queue_.pop_front();
    --most;
  }
}

void WriteBatch::RunBatch(std::vector<Request*>& taken) {
  std::lock_guard<std::mutex> writer(db_.Lock());
  std::vector<Request*> members;  // their changes wait in the open transaction
  members.reserve(kMaxRequests);
  bool open = false;
  for (std::size_t next = 0;; ++next) {
    // Requests that came while the batch ran join it: they would otherwise
    // wait for this commit and then pay for one of their own.
    if (next == taken.size() && taken.size() < kMaxRequests) {
      TakeQueued(taken, kMaxRequests - taken.size());
    }
    if (next == taken.size()) break;
    Request& r = *taken[next];
    if (!open) {
      try {
        db_.Run("BEGIN IMMEDIATE");
        open = true;
      } catch (const DatabaseError& e) {
        r.failure = e.message;
        r.Wake();
        continue;
      }
    }
    // The first request of a transaction needs no savepoint: the
    // transaction holds its changes alone, so a rollback of the whole takes
    // back exactly them.
    Outcome outcome = members.empty() ? RunFirst(r) : RunOne(r);
    if (outcome == Outcome::kLost) {
      // SQLite rolled the whole transaction back: the requests before this
      // one in the batch lost their changes too. The next one begins anew.
      Finish(members, "the shared transaction was rolled back");
    }
    if (outcome == Outcome::kLost || outcome == Outcome::kClosed) open = false;
    if (r.thrown || outcome == Outcome::kClosed) {
      r.Wake();  // nothing of it is kept; no need to wait for the commit
    } else {
      // Kept, or refused after the requests before it: a refusal may rest on
      // their changes, so it too is answered once they are committed.
      members.push_back(&r);
    }
  }
  if (open) Commit(members);
}

WriteBatch::Outcome WriteBatch::RunFirst(Request& r) {
  try {
    if ((*r.work)()) return Outcome::kKept;
  } catch (...) {
    r.thrown = std::current_exception();
  }
  // Refused or failed: the transaction holds nothing but this request's
  // changes, so it goes whole.
  try {
    if (db_.InTransaction()) db_.Run("ROLLBACK");
  } catch (const DatabaseError&) {
  }
  return Outcome::kClosed;
}

WriteBatch::Outcome WriteBatch::RunOne(Request& r) {
  try {
    db_.Run("SAVEPOINT request");
  } catch (...) {
    // The savepoint itself failed: nothing of this request was done.
    r.thrown = std::current_exception();
    return db_.InTransaction() ? Outcome::kUndone : Outcome::kLost;
  }
  try {
    if ((*r.work)()) {
      db_.Run("RELEASE request");
      return Outcome::kKept;
    }
    db_.Run("ROLLBACK TO request");
    db_.Run("RELEASE request");
    return Outcome::kUndone;
  } catch (...) {
    r.thrown = std::current_exception();
  }
  // Take back the failed request's changes alone, if the transaction still
  // can be trusted.
  try {
    if (db_.InTransaction()) {
      db_.Run("ROLLBACK TO request");
      db_.Run("RELEASE request");
      return Outcome::kUndone;
    }
  } catch (const DatabaseError&) {
  }
  try {
    if (db_.InTransaction()) db_.Run("ROLLBACK");
  } catch (const DatabaseError&) {
  }
  return Outcome::kLost;
}

void WriteBatch::Commit(std::vector<Request*>& members) {
  std::string failure;
  try {
    db_.Run("COMMIT");
  } catch (const DatabaseError& e) {
    failure = e.message.empty() ? "commit failed" : e.message;
    try {
      if (db_.InTransaction()) db_.Run("ROLLBACK");
    } catch (const DatabaseError&) {
    }
  }
  Finish(members, failure);
}

void WriteBatch::Finish(std::vector<Request*>& members, const std::string& failure) {
  // The waiting members wake each other in a tree, two each, from the
  // first; every field is set before the first wake-up. The leader's own
  // request is not in the tree: it wakes no one before its lead ends.
  waking_.clear();
  for (Request* r : members) {
    r->failure = failure;
    if (r != own_) waking_.push_back(r);
  }
  const std::size_t n = waking_.size();
  for (std::size_t i = 0; i < n; ++i) {
    waking_[i]->then[0] = 2 * i + 1 < n ? waking_[2 * i + 1] : nullptr;
    waking_[i]->then[1] = 2 * i + 2 < n ? waking_[2 * i + 2] : nullptr;
  }
  if (n > 0) waking_[0]->Wake();
  members.clear();
}

}  // namespace zorbel::server
