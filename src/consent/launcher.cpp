/*
 * Runs the consent steps at launch in a fixed order: URL parameters, the tracking prompt where
 * required, the consent platform, then the game's own consent. The platform's answer is stored
 * before the last step starts.
 */
#include "consent/launcher.h"

#include "consent/privacy_tracking_consent_prefs.h"
#include "consent/url_parameter_handler.h"
#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"

namespace zorbel {

void Launcher::Initialize(kit::GameObject& owner, std::function<void()> onCompleted) {
  kit::Scene* scene = kit::SceneManager::Main().ActiveScene();
  if (scene) {
    auto* handler = scene->CreateObject("UrlParameterHandler")->AddComponent<UrlParameterHandler>();
    handler->CheckUrlParameter();
  }
  owner.Routines().Start(Run(std::move(onCompleted)));
}

// The callback is taken by value because the routine can outlive the caller's frame. The launcher
// itself must live until the routine ends.
kit::Routine Launcher::Run(std::function<void()> onCompleted) {
  bool hasDefault = false;
  if (AttRequiredChecker::AttRequired()) {
    co_await _att.ShowAtt();
    hasDefault = true;
  }
  CmpStatus status = co_await _cmpService.Initialize();
  kit::log::Debug("consent: consent platform status %s", CmpStatusName(status));
  // An out-of-scope status leaves the stored preferences untouched and does not set hasDefault.
  if (status != CmpStatus::OutOfScope) {
    hasDefault = true;
    if (status == CmpStatus::Consent)
      PrivacyTrackingConsentPrefs::ApproveTracking();
    else
      PrivacyTrackingConsentPrefs::DisapproveTracking();
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  }
  // Subscribed before the next wait, so a form closed during that wait is still handled. An
  // out-of-scope answer changes nothing.
  _existingUser = _cmpService.OnShowedForExistingUserEvent().Subscribe([this](const CmpStatus& s) {
    if (s == CmpStatus::Rejection) {
      PrivacyTrackingConsentPrefs::DisapproveTracking();
      _consent.OptOut();
    } else if (s == CmpStatus::Consent) {
      PrivacyTrackingConsentPrefs::ApproveTracking();
      _consent.OptIn();
    }
  });
  co_await _consent.Initialize(hasDefault, true);
  _completed = true;
  if (onCompleted) onCompleted();
}

}  // namespace zorbel
