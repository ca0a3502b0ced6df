// Requests that share one transaction keep or lose their changes one by one:
// a refused or failing request takes back only its own rows, and a request
// sees what those before it in the batch wrote.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "server/database.h"
#include "server/write_batch.h"

namespace zorbel::server::testing {
namespace {

class WriteBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zorbel-write-batch-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string error;
    ASSERT_TRUE(db_.Open((dir_ / "t.db").string(), &error)) << error;
    db_.ExecScript("CREATE TABLE rows (id INTEGER PRIMARY KEY, tag TEXT NOT NULL UNIQUE)");
  }
  void TearDown() override {
    db_.Close();
    std::filesystem::remove_all(dir_);
  }

  void Insert(const std::string& tag) { Statement(db_, "INSERT INTO rows (tag) VALUES (?)").Bind(1, tag).Run(); }
  std::int64_t Count(const std::string& tag) {
    Statement q(db_, "SELECT COUNT(*) FROM rows WHERE tag = ? OR ? = ''");
    q.Bind(1, tag).Bind(2, tag);
    return q.Step() ? q.Int(0) : -1;
  }

  std::filesystem::path dir_;
  Database db_;
  WriteBatch batch_{db_};
};

TEST_F(WriteBatchTest, RefusedAndFailingRequestsTakeBackOnlyTheirOwnRows) {
  batch_.Run([&] {
    Insert("kept");
    return true;
  });
  batch_.Run([&] {
    Insert("refused");
    return false;
  });
  // The second insert breaks the UNIQUE rule after the first one succeeded.
  EXPECT_THROW(batch_.Run([&] {
    Insert("failed");
    Insert("kept");
    return true;
  }),
               DatabaseError);
  batch_.Run([&] {
    Insert("after");
    return true;
  });
  EXPECT_FALSE(db_.InTransaction()) << "the last request commits";
  EXPECT_EQ(Count("kept"), 1);
  EXPECT_EQ(Count("refused"), 0);
  EXPECT_EQ(Count("failed"), 0);
  EXPECT_EQ(Count("after"), 1);
}

// Requests made to share one transaction: while the test holds the writer,
// the first waits at it as the batch's leader and the others queue behind.
// The first runs without a savepoint of its own, the others each in one.
TEST_F(WriteBatchTest, InOneBatchARefusedOrHalfDoneRequestTakesBackOnlyItsOwnRows) {
  enum Ends { kKeeps, kRefuses, kFailsHalfway };
  const std::vector<std::vector<Ends>> cases = {
      {kFailsHalfway, kKeeps, kKeeps},
      {kRefuses, kKeeps, kFailsHalfway, kKeeps},
      {kKeeps, kFailsHalfway, kKeeps},
      {kKeeps, kRefuses, kKeeps, kFailsHalfway},
  };
  Insert("taken");
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const auto& requests = cases[c];
    auto tag = [&](std::size_t i) { return "case-" + std::to_string(c) + "-" + std::to_string(i); };
    std::vector<std::thread> threads;
    std::atomic<int> thrown{0};
    {
      std::unique_lock<std::mutex> writer(db_.Lock());
      for (std::size_t i = 0; i < requests.size(); ++i) {
        threads.emplace_back([&, i] {
          try {
            batch_.Run([&] {
              Insert(tag(i));
              if (requests[i] == kFailsHalfway) Insert("taken");  // breaks the UNIQUE rule
              return requests[i] == kKeeps;
            });
          } catch (const DatabaseError&) {
            ++thrown;
          }
        });
        // In this order into the queue.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    for (auto& thread : threads) thread.join();
    int halfway = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
      EXPECT_EQ(Count(tag(i)), requests[i] == kKeeps ? 1 : 0) << "case " << c << ", request " << i;
      halfway += requests[i] == kFailsHalfway;
    }
    EXPECT_EQ(thrown, halfway) << "case " << c;
    EXPECT_FALSE(db_.InTransaction());
  }
  EXPECT_EQ(Count("taken"), 1);
}

TEST_F(WriteBatchTest, RacingRequestsSeeEachOthersRowsAndAllAreCommitted) {
  constexpr int kThreads = 16, kEach = 40;
  std::atomic<int> duplicates{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // Every thread tries each shared tag; only the first may add it.
        std::string shared = "shared-" + std::to_string(i);
        batch_.Run([&] {
          if (Count(shared) > 0) return false;
          Insert(shared);
          return true;
        });
        batch_.Run([&] {
          Insert("own-" + std::to_string(t) + "-" + std::to_string(i));
          return true;
        });
        batch_.Run([&] {
          if (Count(shared) != 1) ++duplicates;
          return false;
        });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(duplicates, 0);
  EXPECT_FALSE(db_.InTransaction());
  // A fresh connection sees every row: nothing was left uncommitted.
  Database other;
  std::string error;
  ASSERT_TRUE(other.OpenForReading((dir_ / "t.db").string(), &error)) << error;
  Statement q(other, "SELECT COUNT(*) FROM rows");
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(q.Int(0), kEach + kThreads * kEach);
}

}  // namespace
}  // namespace zorbel::server::testing
