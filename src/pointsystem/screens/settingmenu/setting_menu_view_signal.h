/*
 * Carries in one copyable record what the setting menu needs in order to show itself.
 */
#pragma once
#include <string>

namespace zorbel::screens {

struct SettingMenuViewSignal {
  int BgmIndex = 0;
  bool IsInReview = false;
  std::string ContactUrl;
  std::string DisplayableUserId;
  std::string PrivacyPolicyUrl;
  std::string TermsOfServiceUrl;
};

}  // namespace zorbel::screens
