#pragma once
// Read connections beside the writer. In WAL mode each sees the last committed
// state without waiting for the writer's lock, so handlers that only read, and
// the credential checks of those that write, run side by side. A worker
// borrows a connection for one request; connections are opened as the number
// of workers reading at once grows and are kept for reuse. On PostgreSQL the
// same connections also run the requests' writes (SerializableWrites), and a
// connection found lost is closed instead of kept.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/database.h"

namespace zorbel::server {

class ReadConnections {
 public:
  ReadConnections() = default;
  ReadConnections(const ReadConnections&) = delete;
  ReadConnections& operator=(const ReadConnections&) = delete;

  // A borrowed connection, given back when the lease ends.
  class Lease {
   public:
    Lease(ReadConnections& owner, std::unique_ptr<Database> db);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Database& operator*() const { return *db_; }

   private:
    ReadConnections& owner_;
    std::unique_ptr<Database> db_;
  };

  // The file to read; set before the first Borrow.
  void SetPath(std::string path);
  // At most `most` connections open at once (0: no bound); a borrower waits
  // for one to be given back. For PostgreSQL, whose connections are a
  // server-wide budget (max_connections) that every process shares.
  void SetLimit(std::size_t most);
  // An idle connection, or a new one. Throws DatabaseError when the file
  // cannot be opened.
  Lease Borrow();
  // Closes the idle connections (all of them once no request runs).
  void Close();

 private:
  std::mutex lock_;
  std::condition_variable given_back_;
  std::string path_;
  std::vector<std::unique_ptr<Database>> idle_;
  std::size_t open_ = 0;  // idle and lent
  std::size_t limit_ = 0;
};

}  // namespace zorbel::server
