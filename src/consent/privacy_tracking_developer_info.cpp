/*
 * Loads the developer's details from a JSON settings file, builds the address of the region check
 * from them and puts them into consent texts. Load replaces the whole object, so anything set on
 * it beforehand, such as the tracking base, has to be set again afterwards.
 */
#include "consent/privacy_tracking_developer_info.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "kit/json/json_record.h"

namespace zorbel {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  // The search goes on behind the inserted text, so a value that contains its own placeholder
  // cannot make the loop run forever.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

bool PrivacyTrackingDeveloperInfo::Load(const std::string& path, PrivacyTrackingDeveloperInfo& out,
                                        std::string* error) {
  std::ifstream in(path);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Text that does not parse becomes a JSON null and fails the object test below.
  const nlohmann::json j = kit::ParseJson(text.str()).value_or(nlohmann::json());
  if (!j.is_object()) {
    if (error) *error = path + " is not a JSON object";
    return false;
  }
  // A missing or non-string entry reads as empty and does not fail the load.
  auto read = [&j](const char* key) { return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : ""; };
  out = PrivacyTrackingDeveloperInfo(read("name"), read("domain"), read("privacy_policy_url"),
                                     read("terms_of_service_url"));
  return true;
}

std::string PrivacyTrackingDeveloperInfo::TrackingUrlFor(const std::string& base, int millisecond) {
  std::string url = base;
  // Drops one trailing slash, so "host/" and 7 give "host/apps/tracking/?nocache=7".
  if (!url.empty() && url.back() == '/') url.pop_back();
  return url + "/apps/tracking/?nocache=" + std::to_string(millisecond);
}

std::string PrivacyTrackingDeveloperInfo::TrackingUrl() const {
  using namespace std::chrono;
  // The remainder, 0 to 999, is taken before narrowing, so the full count never has to fit an int.
  int ms = static_cast<int>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000);
  return TrackingUrlFor(_trackingBase.empty() ? "https://" + _domain : _trackingBase, ms);
}

std::string PrivacyTrackingDeveloperInfo::ApplyDeveloperInfoToDialogFormatText(const std::string& format) const {
  std::string text = format;
  ReplaceAll(text, NameSpecifier, _name);
  ReplaceAll(text, PrivacyPolicyUrlSpecifier, _privacyPolicyUrl);
  ReplaceAll(text, TermsOfServiceUrlSpecifier, _termsOfServiceUrl);
  return text;
}

}  // namespace zorbel
