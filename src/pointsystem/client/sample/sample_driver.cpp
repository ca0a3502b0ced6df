/*
 * Drives the facade from text fields. Send first parses the numbers the chosen type needs, then
 * warns about a missing client token, then calls the matching facade method with a callback made
 * by Print. That callback writes the answer to the output and runs done. Since done hangs on the
 * success callback alone, the driver does not run it for a failed request.
 */
#include "pointsystem/client/sample/sample_driver.h"

#include <charconv>
#include <type_traits>
#include <utility>
#include <vector>

namespace Qz::PointSystem::Sample {

namespace {

// Tells Print at compile time whether an answer is a list of records or a single one.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Lists the exceptions, so a newly added request type counts as needing a token until it is named
// here.
bool NeedsClientToken(SampleRequestTypes type) {
  return type != SampleRequestTypes::AppInfo && type != SampleRequestTypes::UserRegister &&
         type != SampleRequestTypes::MessageList;
}

}  // namespace

SampleDriver::SampleDriver(Qz::PointSystem::QzPointSystem& ps, Output out, Output log)
    : _ps(ps), _out(std::move(out)), _log(std::move(log)) {}

std::optional<int> SampleDriver::ParseDecimal(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars takes a leading minus but no plus, so a plus is stepped over: "+42" gives 42. A
  // lone "+" leaves nothing and is refused below.
  if (first != last && *first == '+') ++first;
  if (first == last) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(first, last, value, 10);
  // Both checks are needed: "2147483648" sets the error because it overflows, while "12a" parses
  // as 12 without an error and is caught only because end stops before last.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

// On failure value keeps what it held, and the log line names the field.
bool SampleDriver::Number(const char* field, const std::string& text, int& value) {
  auto parsed = ParseDecimal(text);
  if (!parsed) {
    _log(std::string(field) + " is not a decimal integer: \"" + text + "\"; nothing was sent");
    return false;
  }
  value = *parsed;
  return true;
}

template <class Result>
std::function<void(const Result&)> SampleDriver::Print(std::function<void()> done) {
  // Captures this, so the driver must stay alive until the answer has arrived.
  return [this, done = std::move(done)](const Result& result) {
    // Must be decided at compile time: a vector has no ToString, so a plain if would not compile.
    // An empty list writes nothing to the output and is noted in the log instead.
    if constexpr (IsVector<Result>::value) {
      for (const auto& record : result) _out(record.ToString());
      if (result.empty()) _log("the answer holds no records");
    } else {
      _out(result.ToString());
    }
    if (done) done();
  };
}

bool SampleDriver::Send(SampleRequestTypes type, const SampleInputs& in, std::function<void()> done) {
  using T = SampleRequestTypes;
  namespace ps = Qz::PointSystem;
  // Parse every number first: a bad field sends nothing.
  int missionId = 0, exchangeInfoId = 0, point = 0;
  const bool missionField = type == T::MissionAction || type == T::MissionComplete || type == T::MissionFailed;
  if (missionField && !Number("mission id", in.missionId, missionId)) return false;
  // An empty field is allowed for the history alone: missionId then stays 0, which means no
  // filter. For the three mission calls above, empty text is an error.
  if (type == T::PointHistory && !in.missionId.empty() && !Number("mission id", in.missionId, missionId)) return false;
  if ((type == T::ExchangeInfoDetail || type == T::ExchangePoint) &&
      !Number("exchange info id", in.exchangeInfoId, exchangeInfoId)) {
    return false;
  }
  if (type == T::ExchangePoint && !Number("point", in.point, point)) return false;

  // Only a warning that asks for user registration first; the switch still runs. Of the cases
  // below, only UserInfo stops without a token, and it then logs a second line.
  if (NeedsClientToken(type) && !_ps.HasUserClientToken()) _log("ユーザー登録を先に行ってください。");

  const std::string& option = in.optionData;
  switch (type) {
    case T::AppInfo:
      _ps.SendAppInfo(Print<ps::AppInfo::AppInfoResult>(done));
      break;
    case T::UserRegister:
      _ps.SendUserRegister(in.registerPlayerId, Print<ps::UserRegister::UserRegisterResult>(done));
      break;
    case T::UserInfo:
      // The client sends nothing without a token; say so instead of waiting.
      if (!_ps.HasUserClientToken()) {
        _log("user info is not sent without a client token");
        return false;
      }
      _ps.SendUserInfo(Print<ps::UserInfo::UserInfoResult>(done));
      break;
    case T::MissionGet:
      _ps.SendMissionGet(Print<std::vector<ps::MissionGet::MissionGetResult>>(done));
      break;
    case T::MissionAction:
      // The form with the option data, also when its field is empty.
      _ps.SendMissionAction(missionId, option, Print<ps::MissionAction::MissionActionResult>(done));
      break;
    case T::MissionComplete:
      _ps.SendMissionComplete(missionId, option, Print<ps::MissionComplete::MissionCompleteResult>(done));
      break;
    case T::MissionFailed:
      _ps.SendMissionFailed(missionId, option, Print<ps::MissionFailed::MissionFailedResult>(done));
      break;
    case T::PointHistory:
      _ps.SendPointHistory(missionId, option, in.missionStatus,
                           Print<std::vector<ps::PointHistory::PointHistoryResult>>(done));
      break;
    case T::ExchangeHistory:
      _ps.SendExchangeHistory(Print<std::vector<ps::ExchangeHistory::ExchangeHistoryResult>>(done));
      break;
    case T::ExchangeInfoList:
      _ps.SendExchangeInfoList(Print<std::vector<ps::ExchangeInfoList::ExchangeInfoListResult>>(done));
      break;
    case T::ExchangeInfoDetail:
      _ps.SendExchangeInfoDetail(exchangeInfoId, Print<ps::ExchangeInfoDetail::ExchangeInfoDetailResult>(done));
      break;
    case T::ExchangePoint:
      _ps.SendExchangePoint(exchangeInfoId, point, Print<std::vector<ps::ExchangePoint::ExchangePointResult>>(done));
      break;
    case T::ExchangeCode:
      _ps.SendExchangeCode(Print<std::vector<ps::ExchangeCode::ExchangeCodeResult>>(done));
      break;
    case T::ExpiredDueDate:
      _ps.SendExpiredDueDate(Print<ps::ExpiredDueDate::ExpiredDueDateResult>(done));
      break;
    case T::MessageList:
      _ps.SendMessageList(Print<std::vector<ps::MessageList::MessageListResult>>(done));
      break;
  }
  // True says the facade was called, not that the request succeeded; the answer comes through the
  // callback.
  return true;
}

}  // namespace Qz::PointSystem::Sample
