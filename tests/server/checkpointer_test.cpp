// With checkpoints on their own thread, the write-ahead log still stays
// bounded under a stream of commits, and every commit reaches the database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "server/checkpointer.h"
#include "server/database.h"

namespace zorbel::server::testing {
namespace {

TEST(Checkpointer, LogStaysBoundedUnderAStreamOfCommits) {
  auto dir = std::filesystem::temp_directory_path() / ("zorbel-checkpointer-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string path = (dir / "t.db").string();
  Database db;
  std::string error;
  ASSERT_TRUE(db.Open(path, &error)) << error;
  db.ExecScript("CREATE TABLE rows (id INTEGER PRIMARY KEY, payload TEXT NOT NULL)");
  Checkpointer checkpointer;
  ASSERT_TRUE(checkpointer.Start(db, path, &error)) << error;

  // Each commit adds a few pages to the log: several times the forced
  // threshold in all. A checkpoint that runs while commits go on lets the log
  // overshoot the threshold, by how much depends on how busy the machine is;
  // without checkpoints the log would hold every commit (over 140 MB here).
  const std::string payload(3000, 'x');
  constexpr int kCommits = 3 * Checkpointer::kForcedPages;
  std::uintmax_t largest_log = 0;
  for (int i = 0; i < kCommits; ++i) {
    Transaction tx(db);
    Statement(db, "INSERT INTO rows (payload) VALUES (?)").Bind(1, payload).Run();
    tx.Commit();
    if (i % 500 == 0) largest_log = std::max(largest_log, std::filesystem::file_size(path + "-wal"));
  }
  checkpointer.Stop();
  EXPECT_LT(largest_log, std::uintmax_t{4 * Checkpointer::kForcedPages} * (4096 + 24));

  Database reader;
  ASSERT_TRUE(reader.OpenForReading(path, &error)) << error;
  {
    Statement count(reader, "SELECT COUNT(*) FROM rows");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), kCommits);
  }
  reader.Close();
  db.Close();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorbel::server::testing
