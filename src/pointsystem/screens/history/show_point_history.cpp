/*
 * Gathers the point history through three awaited requests and gives it to the presenter in a
 * single call. The expiry days have to come first, since the status of an earned entry is worked
 * out from them. A cancelled wait returns at once, before the presenter is reached, so a partial
 * list is not shown.
 */
#include "pointsystem/screens/history/show_point_history.h"

#include "kit/log/log.h"
#include "pointsystem/screens/common/await_answer.h"
#include "pointsystem/screens/common/ps_date_time.h"
#include "pointsystem/screens/history/mission_status_name.h"
#include "pointsystem/screens/history/record_status_name.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

const char* ShowPointHistory::EarnedStatus(IPsClock::TimePoint date, int expiredDays, IPsClock::TimePoint now) {
  // The bound is inclusive: with 30 expiry days, an entry still counts as acquired at exactly its
  // date plus 30 days and lapses right after.
  return now <= PsDateTime::AddDays(date, expiredDays) ? RecordStatusName::Acquisition : RecordStatusName::Lapse;
}

namespace {

// An entry whose date cannot be read is listed under the time 0 (and logged),
// so no point movement goes missing from the list.
IPsClock::TimePoint DateOf(const std::string& text) {
  auto date = PsDateTime::Parse(text);
  if (!date) {
    kit::log::Warning("point screens: history date \"%s\" cannot be read", kit::log::Excerpt(text, 60).c_str());
    return IPsClock::TimePoint{};
  }
  return *date;
}

}  // namespace

kit::Task<PsResult> ShowPointHistory::Drive(kit::CancellationToken token) {
  // Being a named local, the callable lives in the coroutine frame and stays valid while the wait
  // is suspended.
  auto sendAppInfo = [this](qz::AppInfoCallback done) { _request.SendAppInfo(std::move(done)); };
  auto app = co_await AwaitAnswer<qz::AppInfo::AppInfoResult>(sendAppInfo, token);
  if (!app) co_return PsResult::Cancelled;
  const int expiredDays = app->PointExpiredDays();

  PointHistorytViewSignal signal;
  auto sendHistory = [this](qz::PointHistoryCallback done) {
    _request.SendPointHistory(0, MissionStatusName::Approval, std::move(done));
  };
  auto earned = co_await AwaitAnswer<std::vector<qz::PointHistory::PointHistoryResult>>(sendHistory, token);
  if (!earned) co_return PsResult::Cancelled;
  // Read once, so that all entries of this answer are judged against the same moment.
  const IPsClock::TimePoint now = _clock.Now();
  for (const auto& entry : *earned) {
    IPsClock::TimePoint date = DateOf(entry.ActionDate());
    signal.Records.push_back({date, EarnedStatus(date, expiredDays, now), std::to_string(entry.Point())});
  }

  auto sendExchanges = [this](qz::ExchangeHistoryCallback done) { _request.SendExchangeHistory(std::move(done)); };
  auto exchanges = co_await AwaitAnswer<std::vector<qz::ExchangeHistory::ExchangeHistoryResult>>(sendExchanges, token);
  if (!exchanges) co_return PsResult::Cancelled;
  for (const auto& entry : *exchanges) {
    // Exchanges get a fixed status, as the expiry days apply to earned points alone.
    signal.Records.push_back({DateOf(entry.ExchangeDate()), RecordStatusName::Exchange, std::to_string(entry.Point())});
  }
  _presenter.Show(signal);
  co_return PsResult::Ok;
}

}  // namespace zorbel::screens
