#pragma once
// Group commit on the writer. Requests that write while another one holds the
// writer queue up behind it; each runs in a savepoint of one shared
// transaction, and the request that finds nobody queued behind it (or fills
// the batch) commits for all. Every request of a batch returns only after that
// commit, so nothing is answered before it is stored, and a request sees the
// changes of those before it in the batch as its own transaction would.
// One commit for many requests is what makes the writer fast: a commit costs
// far more than the few rows a request changes.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace zorbel::server {

class Database;

class WriteBatch {
 public:
  // Longest batch: bounds how long the first request of a batch waits.
  static constexpr int kMaxRequests = 32;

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
  struct Batch {
    int requests = 0;
    bool done = false;    // guarded by finish_lock_, as is failure
    std::string failure;  // empty when committed
  };
  void Begin();
  void Undo();
  void Finish(const std::string& failure);
  void Commit();

  Database& db_;
  std::atomic<int> queued_{0};   // requests waiting for the writer's lock
  std::shared_ptr<Batch> open_;  // guarded by the writer's lock
  std::mutex finish_lock_;       // guards Batch::done and Batch::failure
  std::condition_variable finished_;
};

}  // namespace zorbel::server
