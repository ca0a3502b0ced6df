#pragma once
// The single entry point of the point-service client.
//
// A scene component: it runs every request as a routine on a scheduler of its
// own, ticked by Update once per frame (after the HTTP client was polled).
// Destroying it ends the requests in flight: no callback and no event follows.
// The HTTP client and the clock it is given must outlive it.
#include <memory>
#include <string>

#include "kit/net/http_client.h"
#include "kit/routine/scheduler.h"
#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "pointsystem/client/facade/client_token_domain.h"
#include "pointsystem/client/facade/common_data.h"
#include "pointsystem/client/facade/i_qz_offer_wall_request.h"
#include "pointsystem/client/facade/i_qz_point_system.h"
#include "pointsystem/client/facade/i_qz_point_system_error_trigger.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/client/facade/mission_option_data_domain.h"
#include "pointsystem/client/facade/qz_point_system_settings.h"
#include "pointsystem/client/retry/retry_request_sending.h"

namespace Qz::PointSystem {

class RequestRecorder;

class QzPointSystem : public kit::Component,
                      public IQzPointSystem,
                      public IQzPointSystemRequest,
                      public IQzOfferWallRequest,
                      public IQzPointSystemErrorTrigger {
 public:
  // `platform` picks which of the two settings assets is in force.
  QzPointSystem(QzPointSystemSettings settingsIOS, QzPointSystemSettings settingsAndroid, PointSystemPlatform platform,
                kit::HttpClient& http, kit::Clock& clock);
  ~QzPointSystem() override;

  // Resumes the requests whose exchange completed. Once per frame.
  void Update(float deltaSeconds) override;
  void OnDestroy() override;

  // IQzPointSystem
  void Initialize(bool isDevelopmentMode) override;
  bool HasUserClientToken() const override { return _commonData.HasClientToken(); }
  void Retry(Shared::PSServerRequestPtr request) override;
  Shared::PSServerRequestPtr LastRequest() const override { return _lastRequest.lock(); }

  // IQzPointSystemErrorTrigger
  const kit::Observable<Shared::PSRequestError>& OnRequestError() const override { return _onRequestError; }
  const kit::Observable<Shared::PointSystemError>& OnPointSystemError() const override { return _onPointSystemError; }

  // IQzPointSystemRequest
  void SendAppInfo(AppInfoCallback callback) override;
  void SendUserInfo(UserInfoCallback callback) override;
  void SendUserRegister(UserRegisterCallback callback) override;
  void SendUserRegister(std::string playerId, UserRegisterCallback callback) override;
  void SendMissionGet(MissionGetCallback callback) override;
  void SendMissionAction(int missionId, MissionActionCallback callback) override;
  void SendMissionAction(int missionId, std::string optionData, MissionActionCallback callback) override;
  void SendMissionComplete(int missionId, std::string optionData, MissionCompleteCallback callback) override;
  void SendMissionFailed(int missionId, std::string optionData, MissionFailedCallback callback) override;
  void SendPointHistory(PointHistoryCallback callback) override;
  // Mission filter only; option data and status "".
  void SendPointHistory(int missionId, PointHistoryCallback callback);
  void SendPointHistory(int missionId, std::string missionStatus, PointHistoryCallback callback) override;
  void SendPointHistory(int missionId, std::string optionData, std::string missionStatus,
                        PointHistoryCallback callback) override;
  void SendExchangeHistory(ExchangeHistoryCallback callback) override;
  void SendExchangeInfoList(ExchangeInfoListCallback callback) override;
  void SendExchangeInfoDetail(int exchangeInfoId, ExchangeInfoDetailCallback callback) override;
  void SendExchangePoint(int exchangeInfoId, int point, ExchangePointCallback callback) override;
  void SendExchangeCode(ExchangeCodeCallback callback) override;
  void SendExpiredDueDate(ExpiredDueDateCallback callback) override;
  void SendMessageList(MessageListCallback callback) override;

  // IQzOfferWallRequest
  void SendBannerCategoryList(BannerCategoryListCallback callback) override;
  void SendBannerList(int start, int limit, int categoryId, int platform, BannerListCallback callback) override;
  void SendBannerSearch(std::string keyword, int limit, BannerSearchCallback callback) override;
  void SendBannerDetail(int bannerId, BannerDetailCallback callback) override;
  void SendBannerAction(int bannerId, BannerActionCallback callback) override;
  void SendBannerPointHistory(BannerPointHistoryCallback callback) override;
  void SendSiteInfoList(SiteInfoListCallback callback) override;
  void SendSiteInfoDetail(int siteInfoId, SiteInfoDetailCallback callback) override;

  const CommonData& GetCommonData() const { return _commonData; }
  // Requests still running.
  std::size_t PendingRequests() const { return _scheduler.Count(); }

 private:
  QzPointSystemSettings& Settings() { return _platform == PointSystemPlatform::IOS ? _settingsIOS : _settingsAndroid; }
  void BuildSenders(const std::shared_ptr<Shared::IServerClient>& client);
  void SetAppIdAndToken(int appId, std::string appToken) { _commonData.SetIdAndToken(appId, std::move(appToken)); }

  template <class Result>
  std::function<void(const Result&)> Success(std::function<void(const Result&)> callback);
  Shared::RequestErrorCallback FailInRequest();
  // `request` is filled in once the call has prepared its request.
  Shared::PointSystemErrorCallback FailInPointSystem(std::shared_ptr<std::weak_ptr<Shared::PSServerRequest>> request);
  // Runs sender->Drive(values..., handlers) on the scheduler; before
  // Initialize it only logs.
  template <class Sender, class... Values>
  void Start(const char* operation, const std::shared_ptr<Sender>& sender,
             typename Sender::Gateway::SuccessCallback callback, Values... values);

  QzPointSystemSettings _settingsIOS;
  QzPointSystemSettings _settingsAndroid;
  PointSystemPlatform _platform;
  kit::HttpClient* _http;
  CommonData _commonData;
  std::shared_ptr<ClientTokenDomain> _clientToken;
  std::shared_ptr<MissionOptionDataDomain> _missionOption;
  std::shared_ptr<Retry::RetryRequestSending> _retry;
  // The shared server client, seen through a recorder of the request it was
  // last given (a send prepares its request and hands it over at once).
  std::shared_ptr<RequestRecorder> _recorder;
  std::weak_ptr<Shared::PSServerRequest> _lastRequest;

  std::shared_ptr<AppInfo::SendAppInfo> _sendAppInfo;
  std::shared_ptr<UserRegister::SendUserRegister> _sendUserRegister;
  std::shared_ptr<UserInfo::SendUserInfo> _sendUserInfo;
  std::shared_ptr<MissionGet::SendMissionGet> _sendMissionGet;
  std::shared_ptr<MissionAction::SendMissionAction> _sendMissionAction;
  std::shared_ptr<MissionComplete::SendMissionComplete> _sendMissionComplete;
  std::shared_ptr<MissionFailed::SendMissionFailed> _sendMissionFailed;
  std::shared_ptr<PointHistory::SendPointHistory> _sendPointHistory;
  std::shared_ptr<ExchangeHistory::SendExchangeHistory> _sendExchangeHistory;
  std::shared_ptr<ExchangeInfoList::SendExchangeInfoList> _sendExchangeInfoList;
  std::shared_ptr<ExchangeInfoDetail::SendExchangeInfoDetail> _sendExchangeInfoDetail;
  std::shared_ptr<ExchangePoint::SendExchangePoint> _sendExchangePoint;
  std::shared_ptr<ExchangeCode::SendExchangeCode> _sendExchangeCode;
  std::shared_ptr<ExpiredDueDate::SendExpiredDueDate> _sendExpiredDueDate;
  std::shared_ptr<MessageList::SendMessageList> _sendMessageList;
  std::shared_ptr<BannerCategoryList::SendBannerCategoryList> _sendBannerCategoryList;
  std::shared_ptr<BannerList::SendBannerList> _sendBannerList;
  std::shared_ptr<BannerDetail::SendBannerDetail> _sendBannerDetail;
  std::shared_ptr<BannerSearch::SendBannerSearch> _sendBannerSearch;
  std::shared_ptr<BannerAction::SendBannerAction> _sendBannerAction;
  std::shared_ptr<BannerPointHistory::SendBannerPointHistory> _sendBannerPointHistory;
  std::shared_ptr<SiteInfoList::SendSiteInfoList> _sendSiteInfoList;
  std::shared_ptr<SiteInfoDetail::SendSiteInfoDetail> _sendSiteInfoDetail;

  kit::Subject<Shared::PSRequestError> _onRequestError;
  kit::Subject<Shared::PointSystemError> _onPointSystemError;
  // Last, so it is destroyed first: routines end before what they use.
  kit::Scheduler _scheduler;
};

}  // namespace Qz::PointSystem
