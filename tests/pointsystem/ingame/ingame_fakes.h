/*
 * The service client here does not call back from inside a request: a send is logged in calls, and
 * its outcome is put in a queue that DeliverAll later runs in order. Queue chooses that outcome by
 * operation name, trying a refusal first, then a plain answer, then a request error. A failed
 * request keeps its answer aside, from where Retry or RetryFailed can release it. Exchanges change
 * the balance and the service's records when their queued step runs, not when they are sent. The
 * remaining doubles hold plain state that tests set and read directly.
 */
#pragma once
// Test doubles of the in-game point system: a hand-moved wall clock and a
// point-service client that records requests and answers them when told,
// adverts that never show and a counting house-ad loader.
#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "kit/stream/subject.h"
#include "pointsystem/client/facade/i_qz_point_system.h"
#include "pointsystem/client/facade/i_qz_point_system_error_trigger.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "shared/time/local_time.h"
#include "pointsystem/ingame/view/points/i_house_ad_loader.h"
#include "shared/ads/i_ad_manager.h"

namespace zorbel::testing {

// Adverts that never show: every advert closes at once without its reward.
struct NoAdverts : IAdManager {
  void ShowRectangle() override {}
  void HideRectangle() override {}
  // The close callback runs inside this call, so a caller must be ready for it before the call
  // returns. An empty function is skipped.
  void ShowInterstitial(std::function<void()> close) override {
    if (close) close();
  }
  void ShowReward(std::function<void()>, std::function<void()> close) override {
    if (close) close();
  }
  void ResetTimer() override {}
  // The popup wait counts as over at any time, so resetting the timer changes nothing.
  bool HasElapsedPopupTime() override { return true; }
};

// Counts the house-ad loads and keeps the "asked this run" flag.
struct CountingHouseAdLoader : IHouseAdLoader {
  bool HasShowedHouseAd() const override { return showed; }
  void SetHasShowedHouseAd() override { showed = true; }
  // Loading leaves showed alone; the caller sets it through SetHasShowedHouseAd, so a test can
  // check the count and the flag separately.
  void LoadQzAD() override { ++loads; }
  bool showed = false;
  int loads = 0;
};

struct ManualClock : ILocalClock {
  // Time stands still at 10:00 local time until a test moves it, so expected times can be exact. A
  // test may also assign the field directly, for instance to cross midnight.
  TimePoint now = LocalTime::FromLocal(2024, 5, 1, 10, 0, 0);
  TimePoint Now() const override { return now; }
  void Advance(std::chrono::seconds s) { now += s; }
};

// A fresh folder under the system temp dir, removed at the end.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::random_device rd;
    // Two random numbers in the name make a clash between test runs unlikely.
    path = std::filesystem::temp_directory_path() / ("zorbel-ingame-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    // With an error code, remove_all reports a failed removal without throwing, which a destructor
    // must not do.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  // The slash at the end lets a file name be appended directly.
  std::string Dir() const { return path.string() + "/"; }
};

namespace qz = Qz::PointSystem;

// One object plays all three interfaces, so answers and reported errors share one queue and arrive
// in the order of their requests.
class FakePointSystemClient : public qz::IQzPointSystem,
                              public qz::IQzPointSystemRequest,
                              public qz::IQzPointSystemErrorTrigger {
 public:
  struct Call {
    // The defaults let a call be logged with just the fields its operation has, such as {"action",
    // 5, "opt-1"}; the others stay 0 or empty.
    Call(std::string o, int i = 0, std::string t = "", int p = 0)
        : op(std::move(o)), id(i), text(std::move(t)), point(p) {}
    std::string op;
    int id = 0;        // mission id or exchange-info id
    std::string text;  // player id or option data
    int point = 0;
  };

  // Answers given to the next requests.
  int balance = 0;
  // The answer values in this group are read at delivery, not at sending, so a test may change
  // them in between. The failing, refusing and dropping lists are read when a request is sent.
  int userId = 7;
  std::string playerId = "player-1";
  std::vector<qz::MissionGet::MissionGetResult> missions;
  int exchangeEnable = 1;
  // When false, an exchange answers with an empty list and leaves the balance and the records as
  // they were.
  bool exchangeGivesCodes = true;
  std::vector<qz::PointHistory::PointHistoryResult> history;
  // Operations whose requests fail (a request error instead of an answer).
  std::vector<std::string> failing;
  // Operations the service refuses, with the error code it answers.
  std::map<std::string, int> refusing;
  // Operations the service carries out but whose answer is lost on the way.
  std::vector<std::string> dropping;
  // The service's record of exchanges and the gift codes they handed out.
  std::vector<qz::ExchangeHistory::ExchangeHistoryResult> exchanges;
  // Newest first, like exchanges: each new entry is inserted at the front.
  std::vector<qz::ExchangeCode::ExchangeCodeResult> giftCodes;

  std::vector<Call> calls;
  bool initialized = false;
  bool initializedAsDevelopment = false;

  // IQzPointSystem
  void Initialize(bool isDevelopmentMode) override {
    initialized = true;
    initializedAsDevelopment = isDevelopmentMode;
  }
  bool HasUserClientToken() const override { return true; }
  // A re-send of a failed request: it fails again while its operation is
  // still failing, else it is answered.
  void Retry(qz::Shared::PSServerRequestPtr request) override {
    retried.push_back(request ? request->Url() : "");
    // The match is by request object, not by operation, so the caller must pass back the very
    // request that was reported. Null or an unknown request is logged in retried and goes no
    // further.
    auto it = std::find_if(failed.begin(), failed.end(), [&](const Failed& f) { return f.request == request; });
    if (it == failed.end()) return;
    if (IsFailing(request->Url())) {
      // The entry stays in failed, so the same request can be sent again once its operation works.
      pending.push_back(
          [this, request] { requestError.OnNext(qz::Shared::PSRequestError(request, "接続に失敗しました", 0)); });
      return;
    }
    // The answer joins the queue and arrives with the next delivery. Its entry is erased, so a
    // second Retry of the same request finds nothing.
    pending.push_back(std::move(it->answer));
    failed.erase(it);
  }
  // Null until the first request is queued. Operations that are only logged leave it unchanged.
  qz::Shared::PSServerRequestPtr LastRequest() const override { return last; }
  std::vector<std::string> retried;  // operations sent again

  // IQzPointSystemErrorTrigger
  const kit::Observable<qz::Shared::PSRequestError>& OnRequestError() const override { return requestError; }
  const kit::Observable<qz::Shared::PointSystemError>& OnPointSystemError() const override { return serviceError; }

  // Answers every queued request (and those they cause), in order.
  void DeliverAll() {
    while (!pending.empty()) {
      // The step leaves the queue before it runs, so a callback may send new requests or call
      // DeliverAll itself without this step running twice.
      auto next = std::move(pending.front());
      pending.pop_front();
      next();
    }
  }
  // Answers the requests that failed earlier, as a successful re-send would.
  void RetryFailed() {
    // The list is emptied before the answers run, because a callback may send a request that fails
    // and adds to failed during the loop. The answers run here directly, without the queue or a
    // look at failing.
    auto again = std::move(failed);
    failed.clear();
    for (auto& f : again) f.answer();
  }
  void RaiseServiceError(qz::Shared::PointSystemErrorCode code) {
    // Goes out at once, ahead of anything queued, and carries no request.
    serviceError.OnNext(qz::Shared::PointSystemError(code));
  }

  // Counts calls as they were sent, whatever their outcome.
  int Count(const std::string& op) const {
    int n = 0;
    for (const auto& c : calls) n += c.op == op ? 1 : 0;
    return n;
  }
  std::vector<std::string> Ops() const {
    std::vector<std::string> ops;
    for (const auto& c : calls) ops.push_back(c.op);
    return ops;
  }

  // IQzPointSystemRequest
  void SendAppInfo(qz::AppInfoCallback) override { calls.push_back({"app_info"}); }
  void SendUserInfo(qz::UserInfoCallback) override { calls.push_back({"user_info"}); }
  // Forwards with an empty player id, so one registration is logged once.
  void SendUserRegister(qz::UserRegisterCallback callback) override { SendUserRegister("", std::move(callback)); }
  // The given player id is only logged; the answer carries the playerId field.
  void SendUserRegister(std::string player, qz::UserRegisterCallback callback) override {
    calls.push_back({"register", 0, player});
    Queue("register", [this, callback] {
      qz::UserRegister::UserRegisterResult r;
      r.user_id = userId;
      r.player_id = playerId;
      r.point = balance;
      callback(r);
    });
  }
  void SendMissionGet(qz::MissionGetCallback callback) override {
    calls.push_back({"mission_get"});
    Queue("mission_get", [this, callback] { callback(missions); });
  }
  void SendMissionAction(int missionId, qz::MissionActionCallback callback) override {
    // The made-up option data counts upwards from opt-1, so each action sent this way can be told
    // apart.
    SendMissionAction(missionId, "opt-" + std::to_string(++optionCounter), std::move(callback));
  }
  void SendMissionAction(int missionId, std::string optionData, qz::MissionActionCallback callback) override {
    calls.push_back({"action", missionId, optionData});
    Queue("action", [callback, missionId, optionData] {
      qz::MissionAction::MissionActionResult r;
      r.mission_id = missionId;
      r.option_data = optionData;
      callback(r);
    });
  }
  void SendMissionComplete(int missionId, std::string optionData, qz::MissionCompleteCallback callback) override {
    calls.push_back({"complete", missionId, optionData});
    Queue("complete", [callback, missionId] {
      qz::MissionComplete::MissionCompleteResult r;
      r.mission_id = missionId;
      // Each completion is approved for 10 points, but balance does not change; a test that
      // expects a new total must set it.
      r.code = "approved";
      r.point = 10;
      callback(r);
    });
  }
  void SendMissionFailed(int missionId, std::string optionData, qz::MissionFailedCallback callback) override {
    calls.push_back({"failed", missionId, optionData});
    Queue("failed", [callback, missionId] {
      qz::MissionFailed::MissionFailedResult r;
      r.mission_id = missionId;
      callback(r);
    });
  }
  void SendPointHistory(qz::PointHistoryCallback callback) override {
    calls.push_back({"point_history"});
    Queue("point_history", [this, callback] { callback(history); });
  }
  void SendPointHistory(int, std::string, qz::PointHistoryCallback callback) override {
    // The filter arguments are ignored, and the call is logged as a plain point_history.
    SendPointHistory(std::move(callback));
  }
  void SendPointHistory(int, std::string, std::string, qz::PointHistoryCallback callback) override {
    SendPointHistory(std::move(callback));
  }
  void SendExchangeHistory(qz::ExchangeHistoryCallback callback) override {
    calls.push_back({"exchange_history"});
    Queue("exchange_history", [this, callback] { callback(exchanges); });
  }
  void SendExchangeInfoList(qz::ExchangeInfoListCallback) override { calls.push_back({"exchange_info_list"}); }
  void SendExchangeInfoDetail(int exchangeInfoId, qz::ExchangeInfoDetailCallback callback) override {
    calls.push_back({"exchange_detail", exchangeInfoId});
    Queue("exchange_detail", [this, callback, exchangeInfoId] {
      qz::ExchangeInfoDetail::ExchangeInfoDetailResult r;
      r.exchange_info_id = exchangeInfoId;
      r.gift_face_value = 100;
      r.exchange_enable = exchangeEnable;
      callback(r);
    });
  }
  void SendExchangePoint(int exchangeInfoId, int point, qz::ExchangePointCallback callback) override {
    calls.push_back({"exchange_point", exchangeInfoId, "", point});
    // Shared by the normal and the dropped path, so the service's records change alike in both.
    // With no earlier exchanges and a balance of 500, a 100-point exchange gets id 1 and CODE-1
    // and leaves 400.
    auto exchange = [this, exchangeInfoId, point] {
      std::vector<qz::ExchangePoint::ExchangePointResult> results;
      if (exchangeGivesCodes) {
        qz::ExchangePoint::ExchangePointResult r;
        // Ids follow the length of the record, so entries a test puts there beforehand count too:
        // after two of them the next id is 3.
        r.exchange_id = static_cast<int>(exchanges.size()) + 1;
        r.exchange_info_id = exchangeInfoId;
        r.point = point;
        r.exchange_code = "CODE-" + std::to_string(r.exchange_id);
        results.push_back(r);
        balance -= point;
        qz::ExchangeHistory::ExchangeHistoryResult made;
        made.id = r.exchange_id;
        made.point = point;
        exchanges.insert(exchanges.begin(), made);
        qz::ExchangeCode::ExchangeCodeResult code;
        code.exchange_id = r.exchange_id;
        code.exchange_code = r.exchange_code;
        giftCodes.insert(giftCodes.begin(), code);
      }
      return results;
    };
    // Checked before Queue, so dropping wins over refusing and failing. This is the one operation
    // that looks at the list.
    if (std::find(dropping.begin(), dropping.end(), "exchange_point") != dropping.end()) {
      auto request =
          std::make_shared<qz::Shared::PSServerRequest>("POST", qz::Shared::HeaderInfo{}, "exchange_point", "{}");
      last = request;
      // The exchange is carried out but the caller sees only a request error. The request is not
      // added to failed, so Retry logs it without answering it.
      pending.push_back([this, request, exchange] {
        exchange();
        requestError.OnNext(qz::Shared::PSRequestError(request, "接続が切れました", 0));
      });
      return;
    }
    Queue("exchange_point", [callback, exchange] { callback(exchange()); });
  }
  void SendExchangeCode(qz::ExchangeCodeCallback callback) override {
    calls.push_back({"exchange_code"});
    Queue("exchange_code", [this, callback] { callback(giftCodes); });
  }
  void SendExpiredDueDate(qz::ExpiredDueDateCallback) override { calls.push_back({"expired"}); }
  void SendMessageList(qz::MessageListCallback) override { calls.push_back({"message_list"}); }

 protected:
  bool IsFailing(const std::string& op) const { return std::find(failing.begin(), failing.end(), op) != failing.end(); }
  // Each call's request is named after its operation.
  void Queue(const std::string& op, std::function<void()> answer) {
    auto request = std::make_shared<qz::Shared::PSServerRequest>("POST", qz::Shared::HeaderInfo{}, op, "{}");
    last = request;
    // A refusal wins over a failure. The callback is not called and no answer is kept, so
    // RetryFailed cannot release one later.
    if (auto refusal = refusing.find(op); refusal != refusing.end()) {
      const auto code = static_cast<qz::Shared::PointSystemErrorCode>(refusal->second);
      pending.push_back([this, code, request] { serviceError.OnNext(qz::Shared::PointSystemError(code, request)); });
      return;
    }
    if (!IsFailing(op)) {
      pending.push_back(std::move(answer));
      return;
    }
    // Reported with the answers, as a real transfer reports it later.
    failed.push_back({request, std::move(answer)});
    // The answer is already in failed while the error still waits in the queue, so call DeliverAll
    // before RetryFailed if the error should come first.
    pending.push_back(
        [this, request] { requestError.OnNext(qz::Shared::PSRequestError(request, "接続に失敗しました", 0)); });
  }

  struct Failed {
    qz::Shared::PSServerRequestPtr request;
    std::function<void()> answer;
  };
  qz::Shared::PSServerRequestPtr last;
  // Holds answers and errors together, which keeps their order.
  std::deque<std::function<void()>> pending;
  std::vector<Failed> failed;
  int optionCounter = 0;
  kit::Subject<qz::Shared::PSRequestError> requestError;
  kit::Subject<qz::Shared::PointSystemError> serviceError;
};

}  // namespace zorbel::testing
