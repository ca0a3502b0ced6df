// A server process killed with SIGKILL in the middle of write bursts: every
// write it answered as done is in the database, and no credit is lost or
// doubled. On SQLite the one process is killed and a new one opens the file;
// on PostgreSQL one of three processes is killed while the others go on.
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "tests/server/server_processes.h"

namespace zorbel::server::testing {
namespace {

constexpr int kWriters = 6;

// The error code of an answer; -1 when there was none (the process is gone).
int ErrorCode(const json& answer) { return answer.is_object() ? answer.value("error_code", -1) : -1; }

struct Answered {
  std::vector<std::string> approved;    // option data of completions answered "approved"
  std::vector<std::string> registered;  // tokens whose registration was answered
};

TEST_F(ServerProcesses, AKilledProcessLosesNoAnsweredWrite) {
  const int processes = kOnPostgres ? 3 : 1;
  for (int i = 0; i < processes; ++i) StartProcess();
  ASSERT_FALSE(HasFailure());
  for (int w = 0; w < kWriters; ++w) {
    ASSERT_EQ(Post(w % processes, "user/register",
                   UserBody("writer-" + std::to_string(w), {{"player_id", ""}}))["error_code"],
              0);
  }
  std::vector<Answered> answered(kWriters);
  std::atomic<bool> stop{false};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      const int process = w % processes;
      const std::string token = "writer-" + std::to_string(w);
      for (int n = 0; !stop; ++n) {
        std::string option = "w" + std::to_string(w) + "-" + std::to_string(n);
        json opened = Post(process, "mission/action", UserBody(token, {{"mission_id", 20}, {"option_data", option}}));
        if (opened.is_null()) {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the process is gone
          continue;
        }
        json done = Post(process, "mission/complete", UserBody(token, {{"mission_id", 20}, {"option_data", option}}));
        if (ErrorCode(done) == 0 && done["data"].value("code", "") == "approved") {
          answered[w].approved.push_back(option);
        }
        std::string newcomer = token + "-new-" + std::to_string(n);
        json joined = Post(process, "user/register", UserBody(newcomer, {{"player_id", ""}}));
        if (ErrorCode(joined) == 0) answered[w].registered.push_back(newcomer);
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  Kill(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(kOnPostgres ? 400 : 50));
  stop = true;
  for (auto& t : writers) t.join();

  // A new process reads what the database holds.
  const int reader = StartProcess();
  std::size_t approvals = 0;
  for (int w = 0; w < kWriters; ++w) {
    const std::string token = "writer-" + std::to_string(w);
    json history = Post(reader, "point/history",
                        UserBody(token, {{"mission_id", 20}, {"option_data", ""}, {"status", "approval"}}));
    std::set<std::string> stored;
    for (const auto& row : history["data"]) stored.insert(row.value("option_data", ""));
    for (const auto& option : answered[w].approved) EXPECT_TRUE(stored.count(option)) << "lost " << option;
    // Each approval in the database credited its points once.
    EXPECT_EQ(Post(reader, "user/info", UserBody(token))["data"].value("point", -1),
              50 * static_cast<int>(stored.size()))
        << token;
    for (const auto& newcomer : answered[w].registered) {
      EXPECT_EQ(Post(reader, "user/info", UserBody(newcomer))["error_code"], 0) << "lost registration " << newcomer;
    }
    approvals += answered[w].approved.size();
  }
  // The burst did run on the killed process and, on PostgreSQL, beside it.
  EXPECT_GT(approvals, 20u);
  EXPECT_FALSE(answered[0].approved.empty());
}

}  // namespace
}  // namespace zorbel::server::testing
