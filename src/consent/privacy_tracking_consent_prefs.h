#pragma once
// The stored consent decision: two integers in the key-value store, each
// write saved at once. A fresh install counts as approved, dialog not shown.
namespace zorbel {

class PrivacyTrackingConsentPrefs {
 public:
  static constexpr const char* kTrackingApprovedKey = "57a7125d7d5249b5aa7c1d724b02eaeb";
  static constexpr const char* kConsentDialogShownKey = "679881c151864ffaa8fd30e091aeebdb";

  static bool TrackingApproved();
  static void ApproveTracking();
  static void DisapproveTracking();
  static bool ConsentDialogShown();
  static void ActivateConsentDialogShown();
};

}  // namespace zorbel
