#include "server/checkpointer.h"

#include <sqlite3.h>

namespace zorbel::server {

bool Checkpointer::Start(Database& writer, const std::string& path, std::string* error) {
  Stop();
  if (!own_.Open(path, error)) return false;
  writer_ = writer.Handle();
  woken_at_ = 0;
  due_ = false;
  stopping_ = false;
  sqlite3_wal_hook(writer_, &Checkpointer::OnCommit, this);  // replaces the automatic checkpoint
  thread_ = std::thread([this] { Loop(); });
  return true;
}

void Checkpointer::Stop() {
  if (writer_) {
    sqlite3_wal_hook(writer_, nullptr, nullptr);
    sqlite3_wal_autocheckpoint(writer_, kPages);
    writer_ = nullptr;
  }
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  own_.Close();
}

// Runs on the writer after each commit, with its lock held.
int Checkpointer::OnCommit(void* self, sqlite3* db, const char* name, int pages) {
  auto* me = static_cast<Checkpointer*>(self);
  if (pages >= kForcedPages) {
    // The thread's checkpoints copied most of the log already, and it is not
    // woken again past this size. This one copies the rest and waits for the
    // readers of the old log to finish, so that the next commit starts the
    // log over: a log that only ever got copied (never restarted) would stay
    // over this size, and every commit would checkpoint its own frames, two
    // syncs each. While the thread still copies, the next commit tries again.
    if (!me->copying_) sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    return SQLITE_OK;
  }
  if (pages < me->woken_at_) me->woken_at_ = 0;  // the log started over
  if (pages - me->woken_at_ >= kPages) {
    me->woken_at_ = pages;
    {
      std::lock_guard<std::mutex> guard(me->lock_);
      me->due_ = true;
    }
    me->wake_.notify_one();
  }
  return SQLITE_OK;
}

void Checkpointer::Loop() {
  std::unique_lock<std::mutex> guard(lock_);
  for (;;) {
    wake_.wait(guard, [this] { return due_ || stopping_; });
    if (stopping_) return;
    due_ = false;
    guard.unlock();
    // A failure (busy, disk) leaves the log as it is; a later one copies it.
    copying_ = true;
    sqlite3_wal_checkpoint_v2(own_.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    copying_ = false;
    guard.lock();
  }
}

}  // namespace zorbel::server
