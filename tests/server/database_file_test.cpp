// The SQLite file and its log are the owner's alone; SQL written for SQLite
// reaches PostgreSQL with numbered parameters.
#include <sys/stat.h>

#include "server/pg_connection.h"
#include "tests/server/server_fixture.h"

namespace zorbel::server::testing {
namespace {

using DatabaseFile = ServerFixture;

TEST_F(DatabaseFile, IsCreatedReadableByItsOwnerOnly) {
  Register("token-a");  // a write, so that the log exists
  for (const char* name : {"points.db", "points.db-wal", "points.db-shm"}) {
    struct stat info {};
    ASSERT_EQ(::stat((dir_ / name).c_str(), &info), 0) << name;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
  }
}

TEST(PostgresPlaceholders, AreNumberedOutsideQuotedText) {
  EXPECT_EQ(NumberPlaceholders("SELECT a FROM t WHERE b = ? AND c IN (?, ?)"),
            "SELECT a FROM t WHERE b = $1 AND c IN ($2, $3)");
  EXPECT_EQ(NumberPlaceholders("SELECT '?', 'it''s ?', \"odd?\" FROM t WHERE x LIKE ? ESCAPE '\\'"),
            "SELECT '?', 'it''s ?', \"odd?\" FROM t WHERE x LIKE $1 ESCAPE '\\'");
  EXPECT_TRUE(IsPostgresUri("postgresql:///db?host=/tmp/x"));
  EXPECT_TRUE(IsPostgresUri("postgres://u@h/db"));
  EXPECT_FALSE(IsPostgresUri("/var/lib/zorbel/postgresql.db"));
}

}  // namespace
}  // namespace zorbel::server::testing
