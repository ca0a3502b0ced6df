// Exchanges of points for gift codes, their histories, and point expiry.
#include <thread>

#include "tests/server/server_fixture.h"

namespace zorbel::server::testing {
namespace {

// Starts each test with token-a registered and no points. Earn credits 50 points a time for
// mission 20, and a code costs 100. Offer 1 has two codes in stock, offer 2 has none and offer 3
// is closed.
class Exchange : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check Register would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    Register("token-a");
  }
  // Returns the whole envelope because refusals differ: a short balance, empty stock or closed
  // offer gives an empty data array, while a bad amount or unknown offer gives an error_code.
  json Spend(int offer, int point, const std::string& token = "token-a") {
    return Call("exchange/point", token, {{"exchange_info_id", offer}, {"point", point}});
  }
  // A flag, not a count: offer 1 answers 1 while it holds two codes. The default of -1 keeps a
  // missing field from passing as 0.
  int Stock(int offer) {
    return Call("exchange_info/detail", "token-a", {{"exchange_info_id", offer}})["data"].value("exchange_enable", -1);
  }
};

TEST_F(Exchange, SpendsThePointsAndHandsOutOneCode) {
  Earn("token-a", 20, "a");
  Earn("token-a", 20, "b");
  json answer = Spend(1, 100);
  ASSERT_EQ(answer["error_code"], 0);
  ASSERT_TRUE(answer["data"].is_array());
  ASSERT_EQ(answer["data"].size(), 1u);
  json record = answer["data"][0];
  EXPECT_EQ(record["exchange_code"], "CODE-AAAA");
  EXPECT_EQ(record["exchange_info_id"], 1);
  EXPECT_EQ(record["point"], 100);
  EXPECT_EQ(record["exchange_name"], "offer1");
  EXPECT_EQ(Balance("token-a"), 0);

  json codes = Call("exchange/code", "token-a")["data"];
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0]["exchange_code"], "CODE-AAAA");
  EXPECT_EQ(codes[0]["exchange_id"], record["exchange_id"]);
  json history = Call("exchange/history", "token-a")["data"];
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["id"], record["exchange_id"]);
  EXPECT_EQ(history[0]["point"], 100);
}

TEST_F(Exchange, RefusalsSpendNothing) {
  Earn("token-a", 20, "a");  // 50 points
  EXPECT_EQ(Spend(1, 100)["data"], json::array()) << "balance short";
  EXPECT_EQ(Balance("token-a"), 50);
  Earn("token-a", 20, "b");
  // The balance is now 100, enough for one code, so the next two refusals can only come from the
  // stock and the closed offer.
  EXPECT_EQ(Spend(2, 100)["data"], json::array()) << "no code in stock";
  EXPECT_EQ(Spend(3, 100)["data"], json::array()) << "offer closed";
  EXPECT_EQ(Spend(1, 200)["data"], json::array()) << "two units, balance for one";
  EXPECT_EQ(Balance("token-a"), 100);
  EXPECT_EQ(Call("exchange/code", "token-a")["data"].size(), 0u);
  EXPECT_EQ(Call("exchange/history", "token-a")["data"].size(), 0u);
  EXPECT_EQ(Stock(1), 1);
}

TEST_F(Exchange, AmountMustBeWholeUnitsOfAKnownOffer) {
  Earn("token-a", 20, "a");
  Earn("token-a", 20, "b");
  // The unit is 100, which rules out 50 and 150. 1100 is a whole multiple, yet it gets 41 and not
  // the empty array of a short balance, so the amount itself is out of range.
  for (int point : {0, -100, 50, 150, 1100}) EXPECT_EQ(Spend(1, point)["error_code"], 41) << point;
  EXPECT_EQ(Spend(9, 100)["error_code"], 22);
  EXPECT_EQ(Balance("token-a"), 100);
}

TEST_F(Exchange, EnableReflectsStockAndState) {
  EXPECT_EQ(Stock(1), 1);
  EXPECT_EQ(Stock(2), 0);
  EXPECT_EQ(Stock(3), 0);
  EXPECT_EQ(Call("exchange_info/detail", "token-a", {{"exchange_info_id", 9}})["error_code"], 22);
  EXPECT_EQ(Call("exchange_info/list", "token-a")["data"].size(), 3u);
  for (const char* id : {"a", "b", "c", "d"}) Earn("token-a", 20, id);
  ASSERT_EQ(Spend(1, 200)["data"].size(), 2u) << "two units take both codes";
  EXPECT_EQ(Stock(1), 0);
}

TEST_F(Exchange, ConcurrentExchangesNeverOverspend) {
  Earn("token-a", 20, "a");
  Earn("token-a", 20, "b");  // 100 points: enough for exactly one code
  std::atomic<int> granted{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      httplib::Client client("127.0.0.1", server_->Port());
      auto body = UserBody("token-a", {{"exchange_info_id", 1}, {"point", 100}}).dump();
      auto res = client.Post("/api/exchange/point", body, "application/json");
      // A refused exchange answers with an empty array, so size 1 counts only the granted ones.
      // Two codes are in stock, so it is the balance that limits this to one.
      if (res && json::parse(res->body)["data"].size() == 1) ++granted;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Balance("token-a"), 0);
}

TEST_F(Exchange, PointsExpireAfterTheAppsDays) {
  Earn("token-a", 20, "old");
  now_ += 10 * kDay;
  Earn("token-a", 20, "new");
  // Only the credit that expires next is reported: 50 of the 100 points.
  json due = Call("expired/duedate", "token-a")["data"];
  EXPECT_EQ(due["point"], 50);
  EXPECT_FALSE(due["expire_due_date"].get<std::string>().empty());

  now_ += 80 * kDay - 1;  // one second before the first credit expires
  EXPECT_EQ(Balance("token-a"), 100);
  // Exactly 90 days after the first credit (10 + 80) it is already gone; the second, earned on day
  // 10, lasts until day 100.
  now_ += 1;
  EXPECT_EQ(Balance("token-a"), 50);
  EXPECT_EQ(Spend(1, 100)["data"], json::array()) << "expired points cannot be spent";
  now_ += 10 * kDay;
  EXPECT_EQ(Balance("token-a"), 0);
  due = Call("expired/duedate", "token-a")["data"];
  EXPECT_EQ(due["point"], 0);
  EXPECT_EQ(due["expire_due_date"], "");
}

TEST_F(Exchange, SpendingUsesThePointsThatExpireFirst) {
  Earn("token-a", 20, "a");  // expires first
  now_ += 10 * kDay;
  Earn("token-a", 20, "b");
  Earn("token-a", 20, "c");
  ASSERT_EQ(Spend(1, 100)["data"].size(), 1u);  // takes a's 50 and 50 of b
  now_ += 85 * kDay;                            // a would have expired by now
  // Day 95: a's 90 days are over, while b and c last until day 100. With a and b spent, c's 50
  // remain; spending the newest first would have left 0.
  EXPECT_EQ(Balance("token-a"), 50);
}

}  // namespace
}  // namespace zorbel::server::testing
