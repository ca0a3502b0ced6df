#include "server/serializable_writes.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "server/database.h"
#include "server/pg_connection.h"
#include "server/read_connections.h"

namespace zorbel::server {

namespace {

// A random pause that grows with the runs, so that two requests that keep
// meeting on the same rows stop meeting: up to 0.2 ms after the first
// conflict, doubling to at most 20 ms.
void PauseAfterConflict(int run) {
  thread_local std::minstd_rand random{std::random_device{}()};
  long most_us = std::min(20'000L, 200L << std::min(run - 1, 7));
  std::uniform_int_distribution<long> pause(0, most_us);
  std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
}

}  // namespace

void SerializableWrites::Run(const std::function<bool(Database&)>& work) {
  for (int run = 1;; ++run) {
    ReadConnections::Lease lease = pool_.Borrow();
    Database& db = *lease;
    try {
      db.Pg()->Begin(PgTransactionKind::kSerializable);
      if (work(db)) {
        db.Pg()->Commit();
      } else {
        db.Pg()->Rollback();
      }
      return;
    } catch (const DatabaseError& e) {
      db.Pg()->Rollback();
      if (!e.conflict) throw;
      if (run >= kMaxRuns) {
        throw DatabaseError{"still conflicting after " + std::to_string(run) + " runs: " + e.message};
      }
    } catch (...) {
      db.Pg()->Rollback();
      throw;
    }
    PauseAfterConflict(run);
  }
}

}  // namespace zorbel::server
