#include "consent/privacy_tracking_consent.h"

#include "consent/privacy_tracking_consent_prefs.h"
#include "consent/tracking_response.h"
#include "kit/log/log.h"
#include "kit/routine/awaitables.h"

namespace zorbel {
namespace {

kit::Task<> InitOne(IPrivacyTrackingTool& tool, std::optional<bool> optIn) {
  return optIn ? tool.Init(*optIn) : tool.InitUndecided();
}

}  // namespace

PrivacyTrackingConsent::PrivacyTrackingConsent(Parts parts)
    : _privacyTrackingTools(std::move(parts.privacyTrackingTools)),
      _lazyPrivacyTrackingTools(std::move(parts.lazyPrivacyTrackingTools)),
      _dialogPresenter(std::move(parts.dialogTemplate)),
      _developerInfo(std::move(parts.developerInfo)),
      _regionRequest(std::move(parts.regionRequest)),
      _routines(parts.routines),
      _maxMessageBytes(parts.maxMessageBytes) {
  controller_ = this;
}

PrivacyTrackingConsent::~PrivacyTrackingConsent() {
  if (controller_ == this) controller_ = nullptr;
}

kit::Task<> PrivacyTrackingConsent::Initialize(bool hasOptInDefaultValue, bool optInDefaultValue) {
  std::optional<bool> optIn;
  if (PrivacyTrackingConsentPrefs::ConsentDialogShown()) {
    optIn = PrivacyTrackingConsentPrefs::TrackingApproved();
  } else {
    optIn = co_await DecideByRegionCheck(hasOptInDefaultValue, optInDefaultValue);
  }
  _undecided = !optIn.has_value();
  co_await InitAll(_privacyTrackingTools, optIn);
}

kit::Task<std::optional<bool>> PrivacyTrackingConsent::DecideByRegionCheck(bool hasOptInDefaultValue, bool optInDefaultValue) {
  auto answer = std::make_shared<std::optional<std::optional<std::string>>>();
  if (_regionRequest) {
    ++_regionChecks;
    _regionRequest(_developerInfo.TrackingUrl(), static_cast<long>(TrackingRequestTimeOutSec * 1000),
                   [answer](std::optional<std::string> body) { *answer = std::move(body); });
    while (!answer->has_value()) co_await kit::WaitRealSeconds(0.1);
  } else {
    *answer = std::optional<std::string>();
  }
  const std::optional<std::string>& body = **answer;
  std::optional<TrackingResponse> response;
  if (body) {
    response = TrackingResponse::Parse(*body);
    // An answer that is not JSON (a proxy's page, a cut-off body) is a
    // failed check: it must not decide anything.
    if (!response) {
      kit::log::Warning("consent: the region check's answer is not JSON: %s", kit::log::Excerpt(*body).c_str());
    } else if (_maxMessageBytes > 0 && response->message.size() > _maxMessageBytes) {
      // No dialog can show it to be agreed to, and cutting a consent text
      // would ask agreement to what the player did not read.
      kit::log::Warning("consent: the region check's message is %zu bytes, beyond the limit of %zu",
                        response->message.size(), _maxMessageBytes);
      response.reset();
    }
  }
  if (!response) {
    // No usable answer is no consent: nothing is tracked in this run, and
    // nothing is stored, so the check repeats at the next start.
    kit::log::Info("consent: the region check failed; nothing is tracked in this run, the next start asks again");
    co_return std::nullopt;
  }
  bool optIn;
  if (!hasOptInDefaultValue && response->HasMessage()) {
    optIn = co_await _dialogPresenter.ShowDialog(_developerInfo.ApplyDeveloperInfoToDialogFormatText(response->message),
                                                 _developerInfo.GetDeveloperLinksText());
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  } else {
    optIn = optInDefaultValue;
    if (response->HasMessage()) PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  }
  if (optIn)
    PrivacyTrackingConsentPrefs::ApproveTracking();
  else
    PrivacyTrackingConsentPrefs::DisapproveTracking();
  co_return optIn;
}

kit::Task<> PrivacyTrackingConsent::InitAll(const std::vector<IPrivacyTrackingTool*>& tools,
                                            std::optional<bool> optIn) {
  // Started in order, awaited together.
  std::vector<kit::RoutineHandle> running;
  for (IPrivacyTrackingTool* tool : tools) {
    if (_routines)
      running.push_back(_routines->Start(InitOne(*tool, optIn)));
    else
      co_await InitOne(*tool, optIn);
  }
  // A named function, not a lambda temporary in the co_await expression
  // (g++ 12 destroys those twice).
  std::function<bool()> allEnded = [running] {
    for (const auto& handle : running)
      if (handle.IsRunning()) return false;
    return true;
  };
  co_await kit::WaitUntil(allEnded);
}

kit::Task<> PrivacyTrackingConsent::LazyInitialize() {
  std::optional<bool> optIn;
  if (!_undecided) optIn = PrivacyTrackingConsentPrefs::TrackingApproved();
  co_await InitAll(_lazyPrivacyTrackingTools, optIn);
}

void PrivacyTrackingConsent::OptIn() {
  _undecided = false;
  for (IPrivacyTrackingTool* tool : _privacyTrackingTools) tool->OptIn();
  for (IPrivacyTrackingTool* tool : _lazyPrivacyTrackingTools) tool->OptIn();
  _onOptInEvent.OnNext({});
}

void PrivacyTrackingConsent::OptOut() {
  _undecided = false;
  for (IPrivacyTrackingTool* tool : _privacyTrackingTools) tool->OptOut();
  for (IPrivacyTrackingTool* tool : _lazyPrivacyTrackingTools) tool->OptOut();
  _onOptOutEvent.OnNext({});
}

}  // namespace zorbel
