/*
 * Implements the point service's calls, requests and error streams in one object, so that a test
 * controls when and how a request ends. Record turns a send into three entries: a request whose
 * URL is the call text, a line in calls, and a callback in the Pending of its kind. The test then
 * passes a result to Answer, or takes the request from LastRequest or RequestOf and reports its
 * failure with Lose or Refuse. A few sends note just their name and drop the callback, so they
 * cannot be answered.
 */
#pragma once
// A point-service client that answers nothing by itself: every call is
// recorded with its arguments ("SendMissionFailed 7 opt-1") and its callback
// kept until the test answers it, oldest first.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "kit/stream/subject.h"
#include "pointsystem/client/facade/i_qz_point_system.h"
#include "pointsystem/client/facade/i_qz_point_system_error_trigger.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/client/shared/point_system_error.h"
#include "pointsystem/client/shared/ps_request_error.h"

namespace zorbel::screens::testing {

namespace qz = Qz::PointSystem;

class FakePointSystem : public qz::IQzPointSystem,
                        public qz::IQzPointSystemRequest,
                        public qz::IQzPointSystemErrorTrigger {
 public:
  // One queue per kind of request, so different kinds can be answered in any order while calls of
  // one kind are answered in the order sent.
  template <class Callback>
  struct Pending {
    std::deque<Callback> callbacks;
    template <class Result>
    bool Answer(const Result& result) {
      if (callbacks.empty()) return false;
      // Taken off the queue before it runs, so a callback that looks at this queue or answers it
      // again does not meet itself.
      auto callback = std::move(callbacks.front());
      callbacks.pop_front();
      callback(result);
      return true;
    }
  };

  // Also lists Initialize and the four sends that bypass Record, so an index here need not match
  // one in requests.
  std::vector<std::string> calls;
  std::vector<bool> initialized;
  // Retry just notes the request: nothing is sent again and no callback is added.
  std::vector<qz::Shared::PSServerRequestPtr> retried;
  std::vector<qz::Shared::PSServerRequestPtr> requests;  // one per recorded call
  bool hasToken = true;

  Pending<qz::AppInfoCallback> appInfo;
  Pending<qz::UserInfoCallback> userInfo;
  Pending<qz::UserRegisterCallback> userRegister;
  Pending<qz::MissionActionCallback> missionAction;
  Pending<qz::MissionCompleteCallback> missionComplete;
  Pending<qz::MissionFailedCallback> missionFailed;
  Pending<qz::PointHistoryCallback> pointHistory;
  Pending<qz::ExchangeHistoryCallback> exchangeHistory;
  Pending<qz::ExchangeInfoDetailCallback> exchangeInfoDetail;
  Pending<qz::ExchangePointCallback> exchangePoint;
  Pending<qz::ExchangeCodeCallback> exchangeCode;

  kit::Subject<qz::Shared::PSRequestError> requestErrors;
  kit::Subject<qz::Shared::PointSystemError> pointSystemErrors;

  // IQzPointSystem
  void Initialize(bool isDevelopmentMode) override {
    initialized.push_back(isDevelopmentMode);
    calls.push_back("Initialize");
  }
  bool HasUserClientToken() const override { return hasToken; }
  void Retry(qz::Shared::PSServerRequestPtr request) override { retried.push_back(std::move(request)); }
  // The request of the latest call, named after it ("SendExchangePoint 4 200").
  qz::Shared::PSServerRequestPtr LastRequest() const override { return requests.empty() ? nullptr : requests.back(); }
  // The request of the first call that starts with `call`; null when none.
  qz::Shared::PSServerRequestPtr RequestOf(const std::string& call) const {
    // Matches by prefix and returns the earliest: "SendExchangePoint 4" also finds
    // "SendExchangePoint 40 100", so give enough of the text.
    for (const auto& request : requests) {
      if (request->Url().rfind(call, 0) == 0) return request;
    }
    return nullptr;
  }
  // Its transport failure, as the client reports it.
  void Lose(const qz::Shared::PSServerRequestPtr& request) {
    // The callback stays in its Pending, so a test can still answer the request after it was lost.
    requestErrors.OnNext(qz::Shared::PSRequestError(request, "Connection died", 0));
  }
  // Takes a plain int so that a test can pass codes by number.
  void Refuse(const qz::Shared::PSServerRequestPtr& request, int code) {
    pointSystemErrors.OnNext(
        qz::Shared::PointSystemError(static_cast<qz::Shared::PointSystemErrorCode>(code), request));
  }

  // IQzPointSystemErrorTrigger
  const kit::Observable<qz::Shared::PSRequestError>& OnRequestError() const override { return requestErrors; }
  const kit::Observable<qz::Shared::PointSystemError>& OnPointSystemError() const override { return pointSystemErrors; }

  // IQzPointSystemRequest
  void SendAppInfo(qz::AppInfoCallback c) override { Record("SendAppInfo", appInfo, c); }
  void SendUserInfo(qz::UserInfoCallback c) override {
    // Without a token the call leaves no trace and the callback is dropped.
    if (!hasToken) return;
    Record("SendUserInfo", userInfo, c);
  }
  // Recorded as "SendUserRegister " with the space at the end, as the player id is empty.
  void SendUserRegister(qz::UserRegisterCallback c) override { SendUserRegister("", std::move(c)); }
  void SendUserRegister(std::string playerId, qz::UserRegisterCallback c) override {
    // Set when the registration is sent, not when it is answered, so SendUserInfo is let through
    // from here on.
    hasToken = true;
    Record("SendUserRegister " + playerId, userRegister, c);
  }
  void SendMissionGet(qz::MissionGetCallback) override { calls.push_back("SendMissionGet"); }
  void SendMissionAction(int missionId, qz::MissionActionCallback c) override {
    Record("SendMissionAction " + std::to_string(missionId), missionAction, c);
  }
  void SendMissionAction(int missionId, std::string optionData, qz::MissionActionCallback c) override {
    Record("SendMissionAction " + std::to_string(missionId) + " " + optionData, missionAction, c);
  }
  void SendMissionComplete(int missionId, std::string optionData, qz::MissionCompleteCallback c) override {
    Record("SendMissionComplete " + std::to_string(missionId) + " " + optionData, missionComplete, c);
  }
  void SendMissionFailed(int missionId, std::string optionData, qz::MissionFailedCallback c) override {
    Record("SendMissionFailed " + std::to_string(missionId) + " " + optionData, missionFailed, c);
  }
  // The shorter forms end in the four-argument one, so the recorded text keeps one shape: this one
  // gives "SendPointHistory 0 '' ", ending in a space.
  void SendPointHistory(qz::PointHistoryCallback c) override { SendPointHistory(0, "", "", std::move(c)); }
  void SendPointHistory(int missionId, std::string status, qz::PointHistoryCallback c) override {
    SendPointHistory(missionId, "", std::move(status), std::move(c));
  }
  void SendPointHistory(int missionId, std::string optionData, std::string status,
                        qz::PointHistoryCallback c) override {
    Record("SendPointHistory " + std::to_string(missionId) + " '" + optionData + "' " + status, pointHistory, c);
  }
  void SendExchangeHistory(qz::ExchangeHistoryCallback c) override {
    Record("SendExchangeHistory", exchangeHistory, c);
  }
  void SendExchangeInfoList(qz::ExchangeInfoListCallback) override { calls.push_back("SendExchangeInfoList"); }
  void SendExchangeInfoDetail(int id, qz::ExchangeInfoDetailCallback c) override {
    Record("SendExchangeInfoDetail " + std::to_string(id), exchangeInfoDetail, c);
  }
  void SendExchangePoint(int id, int point, qz::ExchangePointCallback c) override {
    Record("SendExchangePoint " + std::to_string(id) + " " + std::to_string(point), exchangePoint, c);
  }
  void SendExchangeCode(qz::ExchangeCodeCallback c) override { Record("SendExchangeCode", exchangeCode, c); }
  void SendExpiredDueDate(qz::ExpiredDueDateCallback) override { calls.push_back("SendExpiredDueDate"); }
  void SendMessageList(qz::MessageListCallback) override { calls.push_back("SendMessageList"); }

 private:
  template <class Callback>
  void Record(std::string call, Pending<Callback>& pending, Callback& callback) {
    // The request copies call before the next line moves it away; in the other order the URL could
    // no longer be relied on to hold the text that RequestOf searches.
    requests.push_back(std::make_shared<qz::Shared::PSServerRequest>("POST", qz::Shared::HeaderInfo{}, call, "{}"));
    calls.push_back(std::move(call));
    pending.callbacks.push_back(std::move(callback));
  }
};

}  // namespace zorbel::screens::testing
