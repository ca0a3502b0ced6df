// Two zorbel-server processes on one PostgreSQL database: what one stores the
// other answers, and a request sent to both at once takes effect once.
#include <atomic>
#include <set>
#include <thread>

#include "tests/server/server_processes.h"

namespace zorbel::server::testing {
namespace {

constexpr int kRounds = 50;
// Counted per process, so one race sends 2 * 10 = 20 requests.
constexpr int kSendersPerProcess = 10;

class TwoProcesses : public ServerProcesses {
 protected:
  void SetUp() override {
    ServerProcesses::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the processes would be started anyway.
    if (IsSkipped() || HasFatalFailure()) return;
    StartProcess();
    StartProcess();
  }

  // Sends `body` to `endpoint` through both processes at once, from
  // kSendersPerProcess connections each; the answers.
  std::vector<json> Race(const std::string& endpoint, const json& body) {
    const int senders = 2 * kSendersPerProcess;
    // Sized before the threads start: each thread writes only its own element, so no lock is
    // needed. A request that gets no response leaves its element null.
    std::vector<json> answers(senders);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < senders; ++i) {
      // `i` is copied because the loop goes on changing it; the rest is captured by reference,
      // which holds because every thread is joined before Race returns.
      threads.emplace_back([&, i] {
        // Even senders go to process 0 and odd ones to process 1, ten each.
        httplib::Client client("127.0.0.1", Port(i % 2));
        client.set_read_timeout(10);
        // Each thread counts itself in and spins until all 20 have, so the time taken to create
        // threads does not spread the requests out.
        ++ready;
        while (ready.load() < senders) std::this_thread::yield();
        auto res = client.Post(("/api/" + endpoint).c_str(), body.dump(), "application/json");
        if (res) answers[static_cast<size_t>(i)] = json::parse(res->body, nullptr, false);
      });
    }
    for (auto& t : threads) t.join();
    return answers;
  }
};

TEST_F(TwoProcesses, APlayerRegisteredThroughOneIsAnsweredByTheOther) {
  json registered = Post(0, "user/register", UserBody("token-a", {{"player_id", ""}}));
  ASSERT_EQ(registered["error_code"], 0) << registered;
  json known = Post(1, "user/info", UserBody("token-a"));
  ASSERT_EQ(known["error_code"], 0) << known;
  EXPECT_EQ(known["data"]["user_id"], registered["data"]["user_id"]);
  EXPECT_EQ(known["data"]["player_id"], registered["data"]["player_id"]);
  // Registering again through the other answers the same user.
  EXPECT_EQ(Post(1, "user/register", UserBody("token-a", {{"player_id", ""}}))["data"]["user_id"],
            registered["data"]["user_id"]);
}

TEST_F(TwoProcesses, TheSameCompletionThroughBothCreditsOnceAndTheSameExchangeSpendsOnce) {
  ASSERT_EQ(Post(0, "user/register", UserBody("token-a", {{"player_id", ""}}))["error_code"], 0);
  for (int round = 0; round < kRounds; ++round) {
    // A new option each round, such as "race-7", makes a new attempt, so one approval is expected
    // per round and not one in total.
    std::string option = "race-" + std::to_string(round);
    json attempt = UserBody("token-a", {{"mission_id", 20}, {"option_data", option}});
    ASSERT_EQ(Post(round % 2, "mission/action", attempt)["error_code"], 0);
    int approved = 0, again = 0;
    for (const json& answer : Race("mission/complete", attempt)) {
      ASSERT_EQ(answer.value("error_code", -1), 0) << answer;
      std::string code = answer["data"].value("code", "");
      approved += code == "approved";
      again += code == "already_approved";
    }
    ASSERT_EQ(approved, 1) << "round " << round;
    // One approval and 19 repeats account for all 20 answers.
    ASSERT_EQ(again, 2 * kSendersPerProcess - 1) << "round " << round;
  }
  // 50 rounds at 50 points each: 2500.
  EXPECT_EQ(Post(1, "user/info", UserBody("token-a"))["data"]["point"], 50 * kRounds);

  // Offer 1 has two codes. token-b can afford one: of twenty exchanges at
  // once, one spends its points; token-a then gets the last code.
  ASSERT_EQ(Post(1, "user/register", UserBody("token-b", {{"player_id", ""}}))["error_code"], 0);
  // Two completions of 50 points give token-b 100, the price of one exchange.
  for (const char* option : {"b1", "b2"}) {
    json attempt = UserBody("token-b", {{"mission_id", 20}, {"option_data", option}});
    ASSERT_EQ(Post(0, "mission/action", attempt)["error_code"], 0);
    ASSERT_EQ(Post(1, "mission/complete", attempt)["error_code"], 0);
  }
  std::set<std::string> codes;
  // EXPECT and not ASSERT inside: a fatal assertion needs a function returning void, and this one
  // returns the count.
  auto exchange = [&](const std::string& token) {
    std::size_t records = 0;
    for (const json& answer : Race("exchange/point", UserBody(token, {{"exchange_info_id", 1}, {"point", 100}}))) {
      EXPECT_EQ(answer.value("error_code", -1), 0) << answer;
      for (const auto& record : answer["data"]) codes.insert(record.value("exchange_code", ""));
      // Counts records over all answers, since the set would hide a code handed out twice.
      records += answer["data"].size();
    }
    return records;
  };
  EXPECT_EQ(exchange("token-b"), 1u);
  EXPECT_EQ(Post(0, "user/info", UserBody("token-b"))["data"]["point"], 0);
  // token-a's 2500 points would cover 25 exchanges, so here the one remaining code is the limit,
  // not the balance.
  EXPECT_EQ(exchange("token-a"), 1u);
  EXPECT_EQ(Post(0, "user/info", UserBody("token-a"))["data"]["point"], 50 * kRounds - 100);
  EXPECT_EQ(codes, (std::set<std::string>{"CODE-AAAA", "CODE-BBBB"}));
}

}  // namespace
}  // namespace zorbel::server::testing
