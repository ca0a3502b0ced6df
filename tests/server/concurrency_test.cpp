// Many clients at once against one account: completions and exchanges are
// single transactions, so racing requests credit and spend exactly once.
#include <set>
#include <thread>

#include "tests/server/server_fixture.h"

namespace zorbel::server::testing {
namespace {

constexpr int kClients = 50;

class Concurrency : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Offer 1 with more codes in stock than any balance below can buy.
    json seed = SmallSeed();
    json codes = json::array();
    for (int i = 0; i < 80; ++i) codes.push_back("CODE-" + std::to_string(1000 + i));
    seed["apps"][0]["exchange_offers"][0]["codes"] = codes;
    server_.reset();
    ResetDatabase();
    WriteSeed(seed);
    StartServer();
    Register("token-a");
  }

  // Sends `body` to `endpoint` from kClients threads at once, each on its own
  // connection; returns the envelopes.
  std::vector<json> Race(const std::string& endpoint, const json& body) {
    std::vector<json> answers(kClients);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
      threads.emplace_back([&, i] {
        httplib::Client client("127.0.0.1", server_->Port());
        ++ready;
        while (ready.load() < kClients) std::this_thread::yield();
        auto res = client.Post(("/api/" + endpoint).c_str(), body.dump(), "application/json");
        if (!res) {
          answers[i] = "no answer: " + httplib::to_string(res.error());
        } else {
          answers[i] = json::parse(res->body, nullptr, false);
          if (!answers[i].is_object()) answers[i] = "HTTP " + std::to_string(res->status) + ": " + res->body;
        }
      });
    }
    for (auto& t : threads) t.join();
    return answers;
  }
};

TEST_F(Concurrency, ParallelCompletionsOfOneAttemptCreditOnce) {
  ASSERT_EQ(Call("mission/action", "token-a", {{"mission_id", 20}, {"option_data", "race"}})["error_code"], 0);
  auto answers = Race("mission/complete", UserBody("token-a", {{"mission_id", 20}, {"option_data", "race"}}));
  int approved = 0, already = 0;
  for (const json& a : answers) {
    ASSERT_TRUE(a.is_object()) << "every request gets an envelope: " << a;
    EXPECT_EQ(a["error_code"], 0);
    std::string code = a["data"].value("code", "");
    approved += code == "approved";
    already += code == "already_approved";
  }
  EXPECT_EQ(approved, 1);
  EXPECT_EQ(already, kClients - 1);
  EXPECT_EQ(Balance("token-a"), 50);
  json history = Call("point/history", "token-a", {{"mission_id", 20}, {"option_data", ""}, {"status", "approval"}});
  EXPECT_EQ(history["data"].size(), 1u);
}

// Racing completions without option data all read the same oldest open
// attempt before any is written: each approves a different attempt, and once
// none is left the rest are told so.
TEST_F(Concurrency, ParallelCompletionsOfTheOldestOpenAttemptApproveEachAttemptOnce) {
  constexpr int kOpen = 20;
  for (int i = 0; i < kOpen; ++i) {
    now_ += 1;
    ASSERT_EQ(Call("mission/action", "token-a",
                   {{"mission_id", 20}, {"option_data", "open-" + std::to_string(i)}})["error_code"],
              0);
  }
  auto answers = Race("mission/complete", UserBody("token-a", {{"mission_id", 20}, {"option_data", ""}}));
  std::set<std::string> approved;
  int refused = 0;
  for (const json& a : answers) {
    ASSERT_TRUE(a.is_object()) << a;
    if (a["error_code"] == 0) {
      EXPECT_EQ(a["data"]["code"], "approved");
      EXPECT_TRUE(approved.insert(a["data"]["option_data"].get<std::string>()).second) << a;
    } else {
      EXPECT_EQ(a["error_code"], 22) << a;
      ++refused;
    }
  }
  EXPECT_EQ(approved.size(), static_cast<size_t>(kOpen));
  EXPECT_EQ(refused, kClients - kOpen);
  EXPECT_EQ(Balance("token-a"), 50 * kOpen);
}

TEST_F(Concurrency, ParallelExchangesBuyWhatTheBalanceAllowsAndNeverOverspend) {
  constexpr int kEarned = 51;  // 51 x 50 = 2550 points: floor(2550 / 100) = 25 codes
  for (int i = 0; i < kEarned; ++i) Earn("token-a", 20, "e" + std::to_string(i));
  ASSERT_EQ(Balance("token-a"), 2550);

  auto answers = Race("exchange/point", UserBody("token-a", {{"exchange_info_id", 1}, {"point", 100}}));
  std::set<std::string> codes;
  int granted = 0;
  for (const json& a : answers) {
    ASSERT_TRUE(a.is_object()) << a;
    if (a["error_code"] == 0 && a["data"].is_array() && a["data"].size() == 1) {
      ++granted;
      codes.insert(a["data"][0].dump());
    }
  }
  EXPECT_EQ(granted, 25);
  EXPECT_EQ(codes.size(), 25u) << "no code handed out twice";
  EXPECT_EQ(Balance("token-a"), 50);
}

}  // namespace
}  // namespace zorbel::server::testing
