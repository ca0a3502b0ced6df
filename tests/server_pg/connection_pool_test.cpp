// The PostgreSQL connections of a server process: lost ones are replaced
// before they are used again, and there are never more than the process may
// open, however many requests come at once.
#include <thread>

#include "tests/server/server_fixture.h"

namespace zorbel::server::testing {
namespace {

using LostConnections = ServerFixture;
using ConnectionLimit = ServerFixture;

TEST_F(LostConnections, AreReplacedBeforeTheNextRequestRuns) {
  Register("token-a");
  Earn("token-a", 20, "before");
  ASSERT_TRUE(cluster_.Restart());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Call("user/info", "token-a")["error_code"], 0) << i;
  Earn("token-a", 20, "after");
  EXPECT_EQ(Balance("token-a"), 100);
}

TEST_F(ConnectionLimit, KeepsRequestsWaitingRatherThanOpeningMore) {
  server_.reset();
  database_connections_ = 2;
  StartServer();
  Register("token-a");
  std::vector<std::thread> clients;
  std::vector<int> codes(24, -1);
  for (int i = 0; i < 24; ++i) {
    clients.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", server_->Port());
      json body = UserBody("token-a", {{"mission_id", 20}, {"option_data", "a" + std::to_string(i)}});
      auto res = client.Post(i % 2 ? "/api/user/info" : "/api/mission/action", body.dump(), "application/json");
      if (res) codes[static_cast<size_t>(i)] = json::parse(res->body, nullptr, false).value("error_code", -1);
    });
  }
  for (auto& t : clients) t.join();
  EXPECT_EQ(codes, std::vector<int>(24, 0));
  // The start-up connection, the two of the pool, and psql asking.
  std::string open;
  ASSERT_TRUE(cluster_.Sql("SELECT count(*) FROM pg_stat_activity WHERE backend_type = 'client backend'", &open));
  EXPECT_LE(std::stoi(open), 4) << open;
}

}  // namespace
}  // namespace zorbel::server::testing
