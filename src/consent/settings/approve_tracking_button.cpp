/*
 * Shows the stored tracking decision as one of two faces and flips it on a click. Redraw takes its
 * state from the stored values and keeps none of its own, so it can run at any time: at start, on
 * a pause signal, after a click or when the consent object reports a switch.
 */
#include "consent/settings/approve_tracking_button.h"

#include "consent/cmp/cmp_native_prefs.h"
#include "consent/privacy_tracking_consent.h"
#include "consent/privacy_tracking_consent_prefs.h"
#include "kit/platform/app_lifecycle.h"
#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"

namespace zorbel {

void ApproveTrackingButton::Start() {
  Redraw();
  _subscriptions += kit::AppLifecycle::ObservablePause().Subscribe([this](const bool&) { Redraw(); });
  _subscriptions += _button.OnClick().Subscribe([this](const kit::Unit&) { OnClick(); });
  // Without a live consent object at this point, only pause signals and clicks redraw the button.
  if (PrivacyTrackingConsent* consent = PrivacyTrackingConsent::Controller()) {
    _subscriptions += consent->OnOptInEvent().Subscribe([this](const kit::Unit&) { Redraw(); });
    _subscriptions += consent->OnOptOutEvent().Subscribe([this](const kit::Unit&) { Redraw(); });
  }
}

void ApproveTrackingButton::Redraw() {
  const bool visible = !CmpNativePrefs::HasTCString() && PrivacyTrackingConsentPrefs::ConsentDialogShown();
  _toggleObject.SetActive(visible);
  // The faces keep their last state while hidden and are set again once the toggle shows.
  if (!visible) return;
  const bool approved = PrivacyTrackingConsentPrefs::TrackingApproved();
  _btnOnObject.SetActive(approved);
  _btnOffObject.SetActive(!approved);
}

void ApproveTrackingButton::OnClick() {
  PrivacyTrackingConsent* consent = PrivacyTrackingConsent::Controller();
  if (!consent) {
    kit::log::Error("PrivacyTrackingConsent is null");
    return;
  }
  // The new decision is stored before the tools are switched, because the event raised by the
  // switch leads to Redraw, which reads the stored value.
  if (PrivacyTrackingConsentPrefs::TrackingApproved()) {
    PrivacyTrackingConsentPrefs::DisapproveTracking();
    consent->OptOut();
  } else {
    PrivacyTrackingConsentPrefs::ApproveTracking();
    consent->OptIn();
  }
  Redraw();
}

}  // namespace zorbel
