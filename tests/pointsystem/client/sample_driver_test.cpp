// The sample request driver: input checks, the registration reminder, output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pointsystem/client/ps_test_harness.h"
#include "pointsystem/client/sample/sample_driver.h"
#include "support/loopback_server.h"

namespace {

using kit::testing::LoopbackServer;
using Qz::PointSystem::Sample::SampleDriver;
using Qz::PointSystem::Sample::SampleInputs;
using Qz::PointSystem::Sample::SampleRequestTypes;

// Member order matters: the harness needs the server's URL, and the driver needs the harness's
// client and the two vectors its callbacks append to. The constructor body runs after all of them
// exist, so Initialize comes last.
struct DriverFixture {
  DriverFixture() {
    for (const char* path : {"/api/mission/get", "/api/mission/action", "/api/point/history"}) {
      server.On("POST", path, [](const LoopbackServer::Request& r) {
        // Mission action answers with a single record, the other two paths with a list of two.
        const bool list = r.path != "/api/mission/action";
        return LoopbackServer::Reply{200,
                                     list ? R"({"error_code":0,"data":[{"mission_id":1},{"mission_id":2}]})"
                                          : R"({"error_code":0,"data":{"mission_id":1}})",
                                     "application/json",
                                     {}};
      });
    }
    harness.ps->Initialize(true);
  }
  LoopbackServer server;
  zorbel::testing::PointSystemHarness harness{server.Url("/")};
  std::vector<std::string> out, log;
  SampleDriver driver{*harness.ps, [this](const std::string& l) { out.push_back(l); },
                      [this](const std::string& l) { log.push_back(l); }};
};

// The reminder is advice and does not block: the mission request still goes out, with an empty
// client_token. User info differs, as the client itself refuses to send it without a token.
TEST(SampleDriver, WithoutTokenRemindsToRegisterAndStillSends) {
  DriverFixture f;
  bool done = false;
  ASSERT_TRUE(f.driver.Send(SampleRequestTypes::MissionGet, {}, [&done] { done = true; }));
  ASSERT_TRUE(f.harness.PumpUntil([&] { return done; }));
  ASSERT_FALSE(f.log.empty());
  EXPECT_EQ(f.log[0], "ユーザー登録を先に行ってください。");
  ASSERT_EQ(f.server.Received().size(), 1u);
  EXPECT_NE(f.server.Received()[0].body.find(R"("client_token":"")"), std::string::npos);
  // One text form per record of a list answer.
  ASSERT_EQ(f.out.size(), 2u);
  EXPECT_NE(f.out[1].find("MissionId = 2"), std::string::npos);
}

// The whole text has to be a decimal integer; a minus sign is allowed, while a leading space, a
// fraction, a hex prefix or a trailing letter is refused. 99999999999 is refused for its size,
// being above the 32-bit maximum of 2147483647. An empty field is refused for a mission action but
// accepted for the point history, where the mission is only a filter.
TEST(SampleDriver, NumbersMustBeWholeDecimalIntegers) {
  struct Case {
    SampleRequestTypes type;
    std::string missionId;
    bool accepted;
  };
  const Case cases[] = {
      {SampleRequestTypes::MissionAction, "12", true},    {SampleRequestTypes::MissionAction, "-3", true},
      {SampleRequestTypes::MissionAction, "abc", false},  {SampleRequestTypes::MissionAction, "", false},
      {SampleRequestTypes::MissionAction, "1.5", false},  {SampleRequestTypes::MissionAction, " 7", false},
      {SampleRequestTypes::MissionAction, "0x10", false}, {SampleRequestTypes::MissionAction, "99999999999", false},
      {SampleRequestTypes::PointHistory, "", true},       {SampleRequestTypes::PointHistory, "7x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missionId);
    // A new fixture per row makes the request count start at zero, so a refused input has to show
    // 0 and an accepted one 1.
    DriverFixture f;
    SampleInputs inputs;
    inputs.missionId = c.missionId;
    // A null completion callback is allowed; PumpIdle does the waiting instead.
    EXPECT_EQ(f.driver.Send(c.type, inputs, nullptr), c.accepted);
    ASSERT_TRUE(f.harness.PumpIdle());
    EXPECT_EQ(f.server.Received().size(), c.accepted ? 1u : 0u);
  }
}

// An empty field is sent as an empty string. It does not fall back to the client's overload
// without option data, which would put a generated id there.
TEST(SampleDriver, MissionActionSendsTheOptionDataFieldAsItStandsEvenEmpty) {
  struct Case {
    const char* optionData;
    const char* bodyEnd;
  };
  const Case cases[] = {{"", R"("mission_id":12,"option_data":""})"},
                        {"k-1", R"("mission_id":12,"option_data":"k-1"})"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.optionData);
    DriverFixture f;
    SampleInputs inputs;
    inputs.missionId = "12";
    inputs.optionData = c.optionData;
    ASSERT_TRUE(f.driver.Send(SampleRequestTypes::MissionAction, inputs, nullptr));
    ASSERT_TRUE(f.harness.PumpIdle());
    ASSERT_EQ(f.server.Received().size(), 1u);
    // Only the end of the body is compared, which leaves the common values before it out of this
    // test.
    EXPECT_TRUE(f.server.Received()[0].body.ends_with(c.bodyEnd)) << f.server.Received()[0].body;
  }
}

}  // namespace
