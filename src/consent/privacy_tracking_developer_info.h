#pragma once
// Who runs the game and where its region check lives: the developer's name,
// the host of the region-check server and the two policy links, authored as
// a settings asset (assets/consent/developer_info.json). Consent texts carry
// three placeholders that are replaced with these values.
#include <string>

namespace zorbel {

class PrivacyTrackingDeveloperInfo {
 public:
  static constexpr const char* NameSpecifier = "%D_NAME%";
  static constexpr const char* PrivacyPolicyUrlSpecifier = "%P_LINK%";
  static constexpr const char* TermsOfServiceUrlSpecifier = "%T_LINK%";
  static constexpr const char* DeveloperLinksFormat =
      "<line-height=110%><b>%D_NAME%</b><size=80%>\n\n<link=%T_LINK%><#0000FF><u>Terms of Service</u></link>\n\n"
      "<link=%P_LINK%><#0000FF><u>Privacy Policy</u></link><#000>";

  PrivacyTrackingDeveloperInfo() = default;
  PrivacyTrackingDeveloperInfo(std::string name, std::string domain, std::string privacyPolicyUrl,
                               std::string termsOfServiceUrl)
      : _name(std::move(name)),
        _domain(std::move(domain)),
        _privacyPolicyUrl(std::move(privacyPolicyUrl)),
        _termsOfServiceUrl(std::move(termsOfServiceUrl)) {}

  // Reads the asset; false with a reason when it cannot be read.
  static bool Load(const std::string& path, PrivacyTrackingDeveloperInfo& out, std::string* error);

  const std::string& Name() const { return _name; }
  const std::string& Domain() const { return _domain; }
  const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }
  const std::string& TermsOfServiceUrl() const { return _termsOfServiceUrl; }

  // "https://" + domain + "/apps/tracking/?nocache=" + the millisecond part
  // of the local time. A run against the stand-in services replaces the
  // scheme and host with theirs (SetTrackingBase).
  std::string TrackingUrl() const;
  std::string DebugTrackingUrl() const { return TrackingUrl() + "&debug_area=FR"; }
  // The base the path is appended to, e.g. "http://127.0.0.1:8765/"; empty
  // goes back to "https://" + domain.
  void SetTrackingBase(std::string base) { _trackingBase = std::move(base); }
  static std::string TrackingUrlFor(const std::string& base, int millisecond);

  std::string ApplyDeveloperInfoToDialogFormatText(const std::string& format) const;
  std::string GetDeveloperLinksText() const { return ApplyDeveloperInfoToDialogFormatText(DeveloperLinksFormat); }

 private:
  std::string _name;
  std::string _domain;
  std::string _privacyPolicyUrl;
  std::string _termsOfServiceUrl;
  std::string _trackingBase;
};

}  // namespace zorbel
