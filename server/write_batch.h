#pragma once
// Group commit on the writer. A request that writes while the writer is idle
// runs at once on its own thread and becomes the batch's leader; requests that
// come meanwhile queue up and wait. The leader runs each request of the queue
// in a savepoint of one shared transaction and commits them all at once, then
// goes on with what queued during that commit, for a few batches, before it
// hands the lead to the oldest waiting request. (The first request of a
// transaction needs no savepoint: a rollback of the whole undoes it alone.)
// Every request returns only after its batch's commit, so nothing is answered
// before it is stored, and a request sees the changes of those before it in
// the batch as its own transaction would.
// One commit for many requests is what makes the writer fast: a commit costs
// far more than the few rows a request changes. One thread running the
// queued requests back to back keeps it fast on a busy machine: they never
// pass the writer from one thread to the next (each pass waiting for the next
// thread to be scheduled while all the others queue behind it), and an idle
// writer needs no hand-over at all.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <semaphore>
#include <string>
#include <vector>

namespace zorbel::server {

class Database;

class WriteBatch {
 public:
  // Longest batch: bounds how long the first request of a batch waits.
  static constexpr std::size_t kMaxRequests = 64;
  // Batches a leader runs before it hands the lead on: bounds how long the
  // leader's own answer waits for the requests of others.
  static constexpr int kBatchesPerLeader = 4;

  explicit WriteBatch(Database& writer) : db_(writer) {}
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;

  // Runs `work` on the writer in its own savepoint. `work` returns true to keep
  // its changes and false to undo them (a refused request). Returns once the
  // batch is committed. Throws what `work` throws (its changes undone), and
  // DatabaseError when the batch could not be committed: then every request of
  // the batch gets that error and none of their changes is kept.
  void Run(const std::function<bool()>& work);

 private:
  struct Request {
    const std::function<bool()>* work = nullptr;
    std::exception_ptr thrown;  // what work threw
    std::string failure;        // the shared transaction was lost
    bool lead = false;          // woken to lead, not because it is done
    // Members of the same commit this one wakes once it is woken itself, so
    // that the leader wakes only the first and the wake-ups of sleeping
    // threads (a system call each) run beside the next batch.
    Request* then[2] = {nullptr, nullptr};

    // The leader's last touch of the request: it is done, or leads now.
    void Wake();
    // Wakes the members it was given to wake (its own fields read first:
    // once woken, a request may return and end).
    void WakeOthers();
    // Watches for the wake-up for a moment before sleeping: a batch takes
    // tens of microseconds, while on a busy machine a thread woken from sleep
    // may wait milliseconds to run again.
    void Wait();

   private:
    enum : int { kWaiting, kAsleep, kWoken };
    std::atomic<int> state_{kWaiting};
    std::binary_semaphore asleep_{0};
  };
  // How long a waiting request watches before it sleeps.
  static constexpr std::chrono::microseconds kWatch{250};

  // Runs batches from the queue until it is empty or the lead goes on;
  // `own` is the leader's own request.
  void Lead(Request& own);
  // Runs requests taken from the queue, more while they come, up to
  // kMaxRequests; then commits. Holds the writer's lock throughout.
  void RunBatch(std::vector<Request*>& taken);
  enum class Outcome {
    kKept,    // its changes wait in the open transaction
    kUndone,  // refused or failed: its changes taken back, the transaction goes on
    kClosed,  // refused or failed first in its transaction, which was rolled back
    kLost,    // the transaction was lost with it, the changes before it too
  };
  // Runs the first request of a transaction, with no savepoint of its own.
  Outcome RunFirst(Request& r);
  // Runs one request in the open transaction in a savepoint of its own.
  Outcome RunOne(Request& r);
  // Commits the open transaction and answers its members.
  void Commit(std::vector<Request*>& members);
  // Answers members with failure (empty: committed) and clears them.
  void Finish(std::vector<Request*>& members, const std::string& failure);
  void TakeQueued(std::vector<Request*>& into, std::size_t most);

  Database& db_;
  std::mutex lock_;  // guards queue_ and leading_
  std::deque<Request*> queue_;
  bool leading_ = false;          // a thread runs batches
  Request* own_ = nullptr;        // the leader's own request; the leader's only
  std::vector<Request*> waking_;  // the leader's only
};

}  // namespace zorbel::server
