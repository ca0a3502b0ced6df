#include "server/write_batch.h"

#include <exception>
#include <mutex>

#include "server/database.h"

namespace zorbel::server {

void WriteBatch::Begin() {
  db_.Run("BEGIN IMMEDIATE");
  open_ = std::make_shared<Batch>();
}

void WriteBatch::Finish(const std::string& failure) {
  {
    std::lock_guard<std::mutex> guard(finish_lock_);
    open_->done = true;
    open_->failure = failure;
  }
  open_.reset();
  finished_.notify_all();
}

// Takes back a failed request's changes. When SQLite has already rolled back
// the whole transaction, the requests before it in the batch lost theirs too.
void WriteBatch::Undo() {
  try {
    if (db_.InTransaction()) {
      db_.Run("ROLLBACK TO request");
      db_.Run("RELEASE request");
      return;
    }
  } catch (const DatabaseError&) {
    // Fall through: the transaction cannot be trusted any more.
  }
  try {
    if (db_.InTransaction()) db_.Run("ROLLBACK");
  } catch (const DatabaseError&) {
  }
  Finish("the shared transaction was rolled back");
}

void WriteBatch::Commit() {
  try {
    db_.Run("COMMIT");
    Finish("");
  } catch (const DatabaseError& e) {
    try {
      if (db_.InTransaction()) db_.Run("ROLLBACK");
    } catch (const DatabaseError&) {
    }
    Finish(e.message);
  }
}

void WriteBatch::Run(const std::function<bool()>& work) {
  ++queued_;
  std::unique_lock<std::mutex> guard(db_.Lock());
  --queued_;
  if (!open_) Begin();  // a failure here leaves no batch behind
  std::shared_ptr<Batch> mine = open_;
  ++mine->requests;
  std::exception_ptr failure;
  try {
    db_.Run("SAVEPOINT request");
    try {
      if (work()) {
        db_.Run("RELEASE request");
      } else {
        db_.Run("ROLLBACK TO request");
        db_.Run("RELEASE request");
      }
    } catch (...) {
      failure = std::current_exception();
      Undo();
    }
  } catch (...) {
    // The savepoint itself failed: nothing of this request was done.
    failure = std::current_exception();
    if (!db_.InTransaction()) Finish("the shared transaction was rolled back");
  }
  if (open_ == mine && (queued_ == 0 || mine->requests >= kMaxRequests)) Commit();
  // Wait for the commit without the writer's lock, which the next batch holds
  // by then.
  guard.unlock();
  if (failure) std::rethrow_exception(failure);
  std::unique_lock<std::mutex> waiting(finish_lock_);
  finished_.wait(waiting, [&] { return mine->done; });
  if (!mine->failure.empty()) throw DatabaseError{mine->failure};
}

}  // namespace zorbel::server
