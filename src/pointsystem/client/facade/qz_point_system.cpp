/*
 * Turns the facade's calls into routines that send requests to the point system service.
 * Initialize must come first: it builds the client, the recorder around it and one sender per
 * endpoint. A send method passes the common values to Start, which runs the sender's Drive on the
 * scheduler and notes which request came out of it. Success reaches the caller's callback, and
 * failures go to the two error events. Update must be called regularly to move waiting routines
 * on, and the destructor stops them.
 */
#include "pointsystem/client/facade/qz_point_system.h"
#include "kit/log/log.h"

#include <cstdio>
#include <utility>

#include "pointsystem/client/shared/ps_server_client.h"

namespace Qz::PointSystem {

// Passes every request on to the shared client and remembers the latest.
class RequestRecorder : public Shared::IServerClient {
 public:
  explicit RequestRecorder(std::shared_ptr<Shared::IServerClient> inner) : _inner(std::move(inner)) {}
  kit::Routine Request(Shared::PSServerRequestPtr request) override {
    // Stored before the call below, because the move there leaves the parameter empty.
    _last = request;
    return _inner->Request(std::move(request));
  }
  // Hands out the recorded request once and forgets it, so a second call without a new request in
  // between gives null. It also gives null when the request no longer exists.
  Shared::PSServerRequestPtr TakeLast() {
    auto last = _last.lock();
    _last.reset();
    return last;
  }

 private:
  std::shared_ptr<Shared::IServerClient> _inner;
  // Weak, so that recording a request does not lengthen its life.
  std::weak_ptr<Shared::PSServerRequest> _last;
};

// Keeps the address of http, so the HTTP client must outlive this object. No sender exists yet;
// until Initialize runs, sends are ignored.
QzPointSystem::QzPointSystem(QzPointSystemSettings settingsIOS, QzPointSystemSettings settingsAndroid,
                             PointSystemPlatform platform, kit::HttpClient& http, kit::Clock& clock)
    : _settingsIOS(std::move(settingsIOS)),
      _settingsAndroid(std::move(settingsAndroid)),
      _platform(platform),
      _http(&http),
      _scheduler(clock) {}

// The body runs before the members are destroyed, so routines whose handlers capture this are
// stopped while the event members still exist.
QzPointSystem::~QzPointSystem() { _scheduler.StopAll(); }

// The frame time is not used, since the scheduler was given its own clock in the constructor.
void QzPointSystem::Update(float /*deltaSeconds*/) { _scheduler.Tick(); }

void QzPointSystem::OnDestroy() { _scheduler.StopAll(); }

// The mode is set first because the server URL, app id and app token are read from the settings
// afterwards. A second call builds a new client and new senders, and reloads the client token from
// the store.
void QzPointSystem::Initialize(bool isDevelopmentMode) {
  Settings().SetIsDevelopmentMode(isDevelopmentMode);
  _recorder =
      std::make_shared<RequestRecorder>(std::make_shared<Shared::PSServerClient>(Settings().ServerUrl(), *_http));
  // The senders and the retry object share this one recorder, so a retried request is recorded as
  // well; Start allows for that.
  std::shared_ptr<Shared::IServerClient> client = _recorder;
  _clientToken = ClientTokenMaker().Make();
  _missionOption = MissionOptionDataMaker().Make();
  _retry = Retry::RetryMaker(client).Make();
  BuildSenders(client);
  // Load gives an empty text when no token was saved. HasClientToken is then false, and
  // SendUserInfo sends nothing until SendUserRegister has made a token.
  _commonData.SetClientToken(_clientToken->Load());
  SetAppIdAndToken(Settings().AppId(), Settings().AppToken());
}

// Each endpoint needs its line here. A sender left out stays null, and Start would then report its
// calls as made before Initialize even when Initialize has run.
void QzPointSystem::BuildSenders(const std::shared_ptr<Shared::IServerClient>& client) {
  _sendAppInfo = AppInfo::AppInfoMaker(client).Make();
  _sendUserRegister = UserRegister::UserRegisterMaker(client).Make();
  _sendUserInfo = UserInfo::UserInfoMaker(client).Make();
  _sendMissionGet = MissionGet::MissionGetMaker(client).Make();
  _sendMissionAction = MissionAction::MissionActionMaker(client).Make();
  _sendMissionComplete = MissionComplete::MissionCompleteMaker(client).Make();
  _sendMissionFailed = MissionFailed::MissionFailedMaker(client).Make();
  _sendPointHistory = PointHistory::PointHistoryMaker(client).Make();
  _sendExchangeHistory = ExchangeHistory::ExchangeHistoryMaker(client).Make();
  _sendExchangeInfoList = ExchangeInfoList::ExchangeInfoListMaker(client).Make();
  _sendExchangeInfoDetail = ExchangeInfoDetail::ExchangeInfoDetailMaker(client).Make();
  _sendExchangePoint = ExchangePoint::ExchangePointMaker(client).Make();
  _sendExchangeCode = ExchangeCode::ExchangeCodeMaker(client).Make();
  _sendExpiredDueDate = ExpiredDueDate::ExpiredDueDateMaker(client).Make();
  _sendMessageList = MessageList::MessageListMaker(client).Make();
  _sendBannerCategoryList = BannerCategoryList::BannerCategoryListMaker(client).Make();
  _sendBannerList = BannerList::BannerListMaker(client).Make();
  _sendBannerDetail = BannerDetail::BannerDetailMaker(client).Make();
  _sendBannerSearch = BannerSearch::BannerSearchMaker(client).Make();
  _sendBannerAction = BannerAction::BannerActionMaker(client).Make();
  _sendBannerPointHistory = BannerPointHistory::BannerPointHistoryMaker(client).Make();
  _sendSiteInfoList = SiteInfoList::SiteInfoListMaker(client).Make();
  _sendSiteInfoDetail = SiteInfoDetail::SiteInfoDetailMaker(client).Make();
}

void QzPointSystem::Retry(Shared::PSServerRequestPtr request) {
  // A null request can come straight from LastRequest, which has none to give after a send that
  // was ignored.
  if (!_retry || !request) {
    kit::log::Info("QzPointSystem: Retry before Initialize or without a request is ignored");
    return;
  }
  // _lastRequest is left alone, so LastRequest still names the latest send and not the retry.
  _scheduler.Start(_retry->Drive(std::move(request)));
}

// Wraps the callback so that an empty one drops the result quietly; calling an empty std::function
// would throw std::bad_function_call.
template <class Result>
std::function<void(const Result&)> QzPointSystem::Success(std::function<void(const Result&)> callback) {
  return [callback = std::move(callback)](const Result& result) {
    if (callback) callback(result);
  };
}

// The handler captures this, so the routine that holds it must not run after the facade is gone;
// the StopAll calls exist on that path.
Shared::RequestErrorCallback QzPointSystem::FailInRequest() {
  return [this](const Shared::PSRequestError& error) { _onRequestError.OnNext(error); };
}

// The handler must be made before the request exists, so it gets a shared box that Start fills in
// afterwards. The box is read only when the error arrives, and its weak pointer does not keep the
// request alive. If the request is already gone, the event carries null.
Shared::PointSystemErrorCallback QzPointSystem::FailInPointSystem(
    std::shared_ptr<std::weak_ptr<Shared::PSServerRequest>> request) {
  return [this, request](Shared::PointSystemErrorCode code) {
    _onPointSystemError.OnNext(Shared::PointSystemError(code, request->lock()));
  };
}

// Common path of the send methods. The values go to Drive in the order given, followed by the
// three handlers: SendExchangePoint(7, 500, callback) becomes Drive(app id, app token, client
// token, 7, 500, success, request error, point system error). They are taken by value, so the
// tokens are copied and a later change to _commonData does not affect a running request.
template <class Sender, class... Values>
void QzPointSystem::Start(const char* operation, const std::shared_ptr<Sender>& sender,
                          typename Sender::Gateway::SuccessCallback callback, Values... values) {
  // Cleared before the check, so that an ignored send leaves no request behind and a caller cannot
  // mistake an older one for its own.
  _lastRequest.reset();
  if (!sender) {
    kit::log::Info("QzPointSystem: %s before Initialize is ignored", operation);
    return;
  }
  auto request = std::make_shared<std::weak_ptr<Shared::PSServerRequest>>();
  // Drops a record left by Retry, which uses the same recorder; otherwise it could be taken for
  // this call's request.
  _recorder->TakeLast();
  // The lines after this rely on the routine reaching the recorder within Start, before control
  // returns here. A request made later would be missed, leaving both the box and _lastRequest
  // empty.
  _scheduler.Start(
      sender->Drive(std::move(values)..., Success(std::move(callback)), FailInRequest(), FailInPointSystem(request)));
  *request = _recorder->TakeLast();
  // A weak copy, so it becomes empty once nothing else holds the request.
  _lastRequest = *request;
}

// --- user ------------------------------------------------------------------

void QzPointSystem::SendAppInfo(AppInfoCallback callback) {
  // Uses the key and secret from the settings in place of the common values, so it works before a
  // user is registered.
  Start("SendAppInfo", _sendAppInfo, std::move(callback), Settings().AppKey(), Settings().AppSecret());
}

void QzPointSystem::SendUserInfo(UserInfoCallback callback) {
  if (!_commonData.HasClientToken()) {
    // Start, which normally clears this, is not reached. With no callback, event or log on this
    // path, an empty LastRequest is how a caller can tell that nothing was sent.
    _lastRequest.reset();
    return;
  }
  Start("SendUserInfo", _sendUserInfo, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken());
}

void QzPointSystem::SendUserRegister(UserRegisterCallback callback) {
  SendUserRegister(std::string(), std::move(callback));
}

void QzPointSystem::SendUserRegister(std::string playerId, UserRegisterCallback callback) {
  // Checked here as well as in Start, because _clientToken is null before Initialize and is used
  // below.
  if (!_sendUserRegister) {
    _lastRequest.reset();
    kit::log::Info("QzPointSystem: SendUserRegister before Initialize is ignored");
    return;
  }
  // The token is stored before the request leaves, so a failed registration
  // is retried later with the same identity.
  if (!_commonData.HasClientToken()) {
    // Happens just once per identity: the first call creates and saves a token, and a second call
    // finds it in _commonData and sends the same one.
    const std::string token = _clientToken->Create();
    // Set in memory as well as in the store, since the Start call below reads it from here. If
    // saving fails, this session still goes on with the token.
    _commonData.SetClientToken(token);
    _clientToken->Save(token);
  }
  Start("SendUserRegister", _sendUserRegister, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken(), std::move(playerId));
}

// --- missions --------------------------------------------------------------

void QzPointSystem::SendMissionGet(MissionGetCallback callback) {
  Start("SendMissionGet", _sendMissionGet, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken());
}

// Before Initialize there is no key maker, so an empty key is passed on and Start then ignores the
// call. The generated key is not returned; a caller that wants to choose it uses the overload
// below.
void QzPointSystem::SendMissionAction(int missionId, MissionActionCallback callback) {
  const std::string optionData = _missionOption ? _missionOption->Create() : std::string();
  SendMissionAction(missionId, optionData, std::move(callback));
}

void QzPointSystem::SendMissionAction(int missionId, std::string optionData, MissionActionCallback callback) {
  Start("SendMissionAction", _sendMissionAction, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken(), missionId, std::move(optionData));
}

// The facade keeps no record of opened attempts, so the caller must supply the option data of the
// attempt it means.
void QzPointSystem::SendMissionComplete(int missionId, std::string optionData, MissionCompleteCallback callback) {
  Start("SendMissionComplete", _sendMissionComplete, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken(), missionId, std::move(optionData));
}

void QzPointSystem::SendMissionFailed(int missionId, std::string optionData, MissionFailedCallback callback) {
  Start("SendMissionFailed", _sendMissionFailed, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken(), missionId, std::move(optionData));
}

// --- points ----------------------------------------------------------------

void QzPointSystem::SendPointHistory(PointHistoryCallback callback) {
  SendPointHistory(0, std::string(), std::string(), std::move(callback));
}

// This overload is not part of IQzPointSystemRequest, so it can be called only through the
// concrete class.
void QzPointSystem::SendPointHistory(int missionId, PointHistoryCallback callback) {
  SendPointHistory(missionId, std::string(), std::string(), std::move(callback));
}

// The single text is the status, not the option data: SendPointHistory(5, "x", callback) sends "x"
// as mission status and an empty option data. In the four-argument form the option data comes
// first.
void QzPointSystem::SendPointHistory(int missionId, std::string missionStatus, PointHistoryCallback callback) {
  SendPointHistory(missionId, std::string(), std::move(missionStatus), std::move(callback));
}

void QzPointSystem::SendPointHistory(int missionId, std::string optionData, std::string missionStatus,
                                     PointHistoryCallback callback) {
  Start("SendPointHistory", _sendPointHistory, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken(), missionId, std::move(optionData), std::move(missionStatus));
}

void QzPointSystem::SendExpiredDueDate(ExpiredDueDateCallback callback) {
  Start("SendExpiredDueDate", _sendExpiredDueDate, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken());
}

// --- exchange --------------------------------------------------------------

void QzPointSystem::SendExchangeHistory(ExchangeHistoryCallback callback) {
  Start("SendExchangeHistory", _sendExchangeHistory, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken());
}

void QzPointSystem::SendExchangeInfoList(ExchangeInfoListCallback callback) {
  Start("SendExchangeInfoList", _sendExchangeInfoList, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken());
}

void QzPointSystem::SendExchangeInfoDetail(int exchangeInfoId, ExchangeInfoDetailCallback callback) {
  Start("SendExchangeInfoDetail", _sendExchangeInfoDetail, std::move(callback), _commonData.AppId(),
        _commonData.AppToken(), _commonData.ClientToken(), exchangeInfoId);
}

// Offer id first, then the amount, matching the order in Drive; both are int, so the compiler
// would not notice a swap.
void QzPointSystem::SendExchangePoint(int exchangeInfoId, int point, ExchangePointCallback callback) {
  Start("SendExchangePoint", _sendExchangePoint, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken(), exchangeInfoId, point);
}

void QzPointSystem::SendExchangeCode(ExchangeCodeCallback callback) {
  Start("SendExchangeCode", _sendExchangeCode, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken());
}

// --- messages --------------------------------------------------------------

void QzPointSystem::SendMessageList(MessageListCallback callback) {
  // With no token in the request, this works without a registered user, but Initialize must still
  // have set the app id.
  Start("SendMessageList", _sendMessageList, std::move(callback), _commonData.AppId());
}

// --- offer wall ------------------------------------------------------------

void QzPointSystem::SendBannerCategoryList(BannerCategoryListCallback callback) {
  Start("SendBannerCategoryList", _sendBannerCategoryList, std::move(callback), _commonData.AppId(),
        _commonData.AppToken(), _commonData.ClientToken());
}

// The values after the client token must keep the order of the sender's Drive parameters, as the
// compiler cannot tell these ints apart.
void QzPointSystem::SendBannerList(int start, int limit, int categoryId, int platform, BannerListCallback callback) {
  Start("SendBannerList", _sendBannerList, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken(), start, limit, categoryId, platform);
}

void QzPointSystem::SendBannerSearch(std::string keyword, int limit, BannerSearchCallback callback) {
  Start("SendBannerSearch", _sendBannerSearch, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken(), std::move(keyword), limit);
}

void QzPointSystem::SendBannerDetail(int bannerId, BannerDetailCallback callback) {
  Start("SendBannerDetail", _sendBannerDetail, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken(), bannerId);
}

void QzPointSystem::SendBannerAction(int bannerId, BannerActionCallback callback) {
  Start("SendBannerAction", _sendBannerAction, std::move(callback), _commonData.AppId(), _commonData.AppToken(),
        _commonData.ClientToken(), bannerId);
}

void QzPointSystem::SendBannerPointHistory(BannerPointHistoryCallback callback) {
  Start("SendBannerPointHistory", _sendBannerPointHistory, std::move(callback), _commonData.AppId(),
        _commonData.AppToken(), _commonData.ClientToken());
}

// --- partner sites ---------------------------------------------------------

void QzPointSystem::SendSiteInfoList(SiteInfoListCallback callback) {
  Start("SendSiteInfoList", _sendSiteInfoList, std::move(callback), _commonData.AppId());
}

// The site id directly follows the app id, as this endpoint takes no tokens between them.
void QzPointSystem::SendSiteInfoDetail(int siteInfoId, SiteInfoDetailCallback callback) {
  Start("SendSiteInfoDetail", _sendSiteInfoDetail, std::move(callback), _commonData.AppId(), siteInfoId);
}

}  // namespace Qz::PointSystem
