// PostgreSQL restarted under a running server: the connections it kept are
// lost, and the next requests are answered on new ones, none refused.
#include "tests/server/server_fixture.h"

namespace zorbel::server::testing {
namespace {

using LostConnections = ServerFixture;

TEST_F(LostConnections, AreReplacedBeforeTheNextRequestRuns) {
  Register("token-a");
  Earn("token-a", 20, "before");
  ASSERT_TRUE(cluster_.Restart());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Call("user/info", "token-a")["error_code"], 0) << i;
  Earn("token-a", 20, "after");
  EXPECT_EQ(Balance("token-a"), 100);
}

}  // namespace
}  // namespace zorbel::server::testing
