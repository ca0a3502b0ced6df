/*
 * Keeps the consent decision as two independent integers in the player preferences, 1 for yes and
 * 0 for no. The readers take any value other than 1 as no.
 */
#include "consent/privacy_tracking_consent_prefs.h"

#include "kit/prefs/player_prefs.h"

namespace zorbel {
namespace {

// Saves at once, so callers can switch the tools afterwards with the decision already handed to
// the store.
void Write(const char* key, int value) {
  kit::PlayerPrefs::SetInt(key, value);
  kit::PlayerPrefs::Save();
}

}  // namespace

bool PrivacyTrackingConsentPrefs::TrackingApproved() { return kit::PlayerPrefs::GetInt(kTrackingApprovedKey, 1) == 1; }
void PrivacyTrackingConsentPrefs::ApproveTracking() { Write(kTrackingApprovedKey, 1); }
void PrivacyTrackingConsentPrefs::DisapproveTracking() { Write(kTrackingApprovedKey, 0); }
bool PrivacyTrackingConsentPrefs::ConsentDialogShown() {
  return kit::PlayerPrefs::GetInt(kConsentDialogShownKey, 0) == 1;
}
void PrivacyTrackingConsentPrefs::ActivateConsentDialogShown() { Write(kConsentDialogShownKey, 1); }

}  // namespace zorbel
