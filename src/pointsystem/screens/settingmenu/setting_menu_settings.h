/*
 * Keeps the three addresses for the menu's use cases. They are empty until InitializeSettingMenu
 * fills them, and ShowSettingMenu copies them into each signal.
 */
#pragma once
#include <string>

namespace zorbel::screens {

class SettingMenuSettings {
 public:
  // Three strings of the same type: a swapped argument would compile, so keep the order.
  void Initialize(std::string contactUrl, std::string privacyPolicyUrl, std::string termsOfServiceUrl) {
    _contactUrl = std::move(contactUrl);
    _privacyPolicyUrl = std::move(privacyPolicyUrl);
    _termsOfServiceUrl = std::move(termsOfServiceUrl);
  }
  const std::string& ContactUrl() const { return _contactUrl; }
  const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }
  const std::string& TermsOfServiceUrl() const { return _termsOfServiceUrl; }

 private:
  std::string _contactUrl;
  std::string _privacyPolicyUrl;
  std::string _termsOfServiceUrl;
};

}  // namespace zorbel::screens
