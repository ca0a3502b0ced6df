#include "server/read_connections.h"

namespace zorbel::server {

ReadConnections::Lease::Lease(ReadConnections& owner, std::unique_ptr<Database> db)
    : owner_(owner), db_(std::move(db)) {}

ReadConnections::Lease::~Lease() {
  // A lost PostgreSQL connection is closed; the next borrower opens a new one.
  if (!db_->Usable()) return;
  std::lock_guard<std::mutex> guard(owner_.lock_);
  owner_.idle_.push_back(std::move(db_));
}

void ReadConnections::SetPath(std::string path) {
  std::lock_guard<std::mutex> guard(lock_);
  path_ = std::move(path);
}

ReadConnections::Lease ReadConnections::Borrow() {
  std::string path;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!idle_.empty()) {
      std::unique_ptr<Database> db = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(db));
    }
    path = path_;
  }
  auto db = std::make_unique<Database>();
  std::string error;
  if (!db->OpenForReading(path, &error)) throw DatabaseError{error};
  return Lease(*this, std::move(db));
}

void ReadConnections::Close() {
  std::lock_guard<std::mutex> guard(lock_);
  idle_.clear();
}

}  // namespace zorbel::server
