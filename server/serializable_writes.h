#pragma once
// A request's writes on PostgreSQL, where several server processes share one
// database: each request runs in a serialisable transaction of its own on a
// pooled connection, and is answered only once that transaction committed.
// PostgreSQL makes concurrent serialisable transactions behave as if they ran
// one after the other, whichever process runs them; when it cannot, one of
// them fails with a conflict (a serialisation failure, a deadlock, or a key
// that a concurrent transaction inserted first) and is run again from its
// start, so that it sees what the other committed. Two processes completing
// the same attempt at once therefore approve and credit it once: the second
// runs again and finds it approved. The same holds for two exchanges spending
// the same points or taking the same gift code, and for every write added
// later, without a lock to remember in each statement.
// (SQLite keeps its single writer and the batched commits of WriteBatch.)
#include <functional>

namespace zorbel::server {

class Database;
class ReadConnections;

class SerializableWrites {
 public:
  // Runs of one request before it answers error 90. Conflicts are short:
  // a few retries settle all but a pathological pile-up on one row.
  static constexpr int kMaxRuns = 40;

  explicit SerializableWrites(ReadConnections& pool) : pool_(pool) {}

  // Runs `work` on a connection of the pool in its own transaction; `work`
  // returns true to commit and false to roll back (a refused request). Returns
  // once committed or rolled back. Throws what `work` throws, and
  // DatabaseError when the commit failed or the runs were used up. `work` may
  // run more than once and must start from the same state each time.
  void Run(const std::function<bool(Database&)>& work);

 private:
  ReadConnections& pool_;
};

}  // namespace zorbel::server
