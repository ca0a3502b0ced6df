#include "server/read_connections.h"

namespace zorbel::server {

ReadConnections::Lease::Lease(ReadConnections& owner, std::unique_ptr<Database> db)
    : owner_(owner), db_(std::move(db)) {}

ReadConnections::Lease::~Lease() {
  {
    std::lock_guard<std::mutex> guard(owner_.lock_);
    if (db_->Usable()) {
      owner_.idle_.push_back(std::move(db_));
    } else {
      // A lost PostgreSQL connection is closed; the next borrower opens a new one.
      --owner_.open_;
    }
  }
  owner_.given_back_.notify_one();
}

void ReadConnections::SetPath(std::string path) {
  std::lock_guard<std::mutex> guard(lock_);
  path_ = std::move(path);
}

void ReadConnections::SetLimit(std::size_t most) {
  std::lock_guard<std::mutex> guard(lock_);
  limit_ = most;
}

ReadConnections::Lease ReadConnections::Borrow() {
  std::string path;
  {
    std::unique_lock<std::mutex> guard(lock_);
    given_back_.wait(guard, [this] { return !idle_.empty() || limit_ == 0 || open_ < limit_; });
    if (!idle_.empty()) {
      std::unique_ptr<Database> db = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(db));
    }
    ++open_;
    path = path_;
  }
  auto db = std::make_unique<Database>();
  std::string error;
  if (!db->OpenForReading(path, &error)) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      --open_;
    }
    given_back_.notify_one();
    throw DatabaseError{error};
  }
  return Lease(*this, std::move(db));
}

void ReadConnections::Close() {
  std::lock_guard<std::mutex> guard(lock_);
  open_ -= idle_.size();
  idle_.clear();
}

}  // namespace zorbel::server
