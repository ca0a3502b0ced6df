/*
 * Checks the point history screen from its static helpers up to the whole flow. The lapse rule and
 * the line format are called directly. The flow test runs ShowPointHistory as a routine on a
 * virtual clock, answers its three requests by hand and reads the text that reaches the view. The
 * requests go out one after another, so each answer and a frame must come before the next call
 * appears in the fake.
 */
#include <gtest/gtest.h>

#include "fake_point_system.h"
#include "fixed_clock.h"
#include "pointsystem/screens/common/ps_date_time.h"
#include "pointsystem/screens/history/show_point_history.h"
#include "routine_runner.h"

namespace zorbel::screens {
namespace {

using testing::FakePointSystem;
using testing::FixedClock;
using testing::RoutineRunner;
namespace qz = Qz::PointSystem;

// Ages are whole 24-hour steps back from this fixed noon, so no result depends on the machine's
// date.
const auto kNow = PsDateTime::FromLocal(2024, 6, 1, 12, 0, 0);
auto DaysAgo(int n) { return kNow - std::chrono::hours(24) * n; }

TEST(PointHistoryTest, LapseRule) {
  struct Case {
    int expiry, daysAgo;
    const char* status;
  };
  // With 180 days, a point of 179 days still counts as earned and one of 181 has lapsed. An expiry
  // of 0 does not mean unlimited: age 0 is earned, one day is lapsed.
  for (const Case& c : {Case{180, 179, "獲得"}, Case{180, 181, "失効"}, Case{0, 1, "失効"}, Case{0, 0, "獲得"}}) {
    SCOPED_TRACE(::testing::Message() << c.expiry << "/" << c.daysAgo);
    EXPECT_STREQ(ShowPointHistory::EarnedStatus(DaysAgo(c.daysAgo), c.expiry, kNow), c.status);
  }
}

TEST(PointHistoryTest, LineFormat) {
  PointHistorytViewSignal signal;
  signal.Records.push_back({PsDateTime::FromLocal(2024, 5, 1, 9, 5, 0), "獲得", "50"});
  signal.Records.push_back({PsDateTime::FromLocal(2024, 5, 2, 18, 30, 7), "交換", "200"});
  EXPECT_EQ(PsPointHistoryPresenter::Text(signal),
            "2024/05/01 09:05:00    獲得    50ポイント\n2024/05/02 18:30:07    交換    200ポイント\n");
  EXPECT_EQ(PsPointHistoryPresenter::Text({}), "");
}

struct RecordingView : IPsPointHistoryView {
  std::vector<std::string> shown;
  kit::Subject<kit::Unit> back;
  void Show(const std::string& message) override { shown.push_back(message); }
  const kit::Observable<kit::Unit>& OnBack() const override { return back; }
};

TEST(PointHistoryTest, AppInfoThenApprovalsThenExchangesInTheServicesOrder) {
  FakePointSystem client;
  RoutineRunner runner;
  FixedClock clock(kNow);
  RecordingView view;
  PsPointHistoryPresenter presenter(view);
  ShowPointHistory show(client, clock, presenter);
  auto done = runner.Start(show.Drive({}));
  EXPECT_EQ(client.calls.back(), "SendAppInfo");
  qz::AppInfo::AppInfoResult app;
  // These 90 days decide the statuses in the final text: 100 days old is lapsed, 1 day old is
  // earned.
  app.point_expired_days = 90;
  client.appInfo.Answer(app);
  runner.Frames();
  EXPECT_EQ(client.calls.back(), "SendPointHistory 0 '' approval");
  std::vector<qz::PointHistory::PointHistoryResult> earned(2);
  earned[0].point = 50;
  earned[0].action_date = PsDateTime::DateTimeText(DaysAgo(100));
  earned[1].point = 5;
  earned[1].action_date = PsDateTime::DateTimeText(DaysAgo(1));
  client.pointHistory.Answer(earned);
  runner.Frames();
  EXPECT_EQ(client.calls.back(), "SendExchangeHistory");
  std::vector<qz::ExchangeHistory::ExchangeHistoryResult> exchanges(1);
  exchanges[0].point = 100;
  exchanges[0].exchange_date = PsDateTime::DateTimeText(DaysAgo(50));
  client.exchangeHistory.Answer(exchanges);
  runner.Frames();
  EXPECT_EQ(done->value_or(PsResult::Failed), PsResult::Ok);
  ASSERT_EQ(view.shown.size(), 1u);
  // The exchange of 50 days ago stays last although its date lies between the two approvals, so
  // the lists are joined in answer order and not sorted by date.
  EXPECT_EQ(view.shown[0], PsDateTime::DateTimeText(DaysAgo(100)) + "    失効    50ポイント\n" +
                               PsDateTime::DateTimeText(DaysAgo(1)) + "    獲得    5ポイント\n" +
                               PsDateTime::DateTimeText(DaysAgo(50)) + "    交換    100ポイント\n");
}

}  // namespace
}  // namespace zorbel::screens
