#pragma once
// Checkpoints of the write-ahead log on a thread of their own. Left to itself,
// SQLite copies the log into the database inside the commit that takes the log
// past its threshold, with the writer's lock held and two fsyncs, so every
// writer queued behind that commit waits for the disk. Here such a commit only
// wakes this thread, which checkpoints on its own connection while the writer
// goes on. A checkpoint that runs beside new commits rarely leaves the log
// wholly copied, which is what lets the log start over; so once the log has
// grown to kForcedPages, a commit copies the rest in place (little is left by
// then) and waits for the readers of the old log, and the log starts over.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "server/database.h"

struct sqlite3;

namespace zorbel::server {

class Checkpointer {
 public:
  static constexpr int kPages = 1000;  // SQLite's own threshold
  static constexpr int kForcedPages = 4 * kPages;

  Checkpointer() = default;
  ~Checkpointer() { Stop(); }
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  // Takes over the checkpoints of `writer` (open on `path`). Returns false
  // with a message when its own connection cannot be opened; the writer then
  // keeps checkpointing by itself.
  bool Start(Database& writer, const std::string& path, std::string* error);
  // Gives the checkpoints back to the writer and ends the thread. Call before
  // the writer closes; safe to call more than once.
  void Stop();

 private:
  static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
  void Loop();

  Database own_;
  sqlite3* writer_ = nullptr;
  int woken_at_ = 0;  // log size at the last wake-up; touched by commits only
  std::mutex lock_;
  std::condition_variable wake_;
  std::atomic<bool> copying_{false};  // the thread's checkpoint is running
  bool due_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace zorbel::server
