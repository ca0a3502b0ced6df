/*
 * Sends one region request from Start and turns its answer into the country code that IsJapan
 * compares. While the request is open, pending_ holds its id so that OnDestroy can cancel it.
 */
#include "app/country_checker.h"
#include "kit/log/log.h"

#include <chrono>
#include <cstdio>

#include "kit/json/json_record.h"
#include "shared/config/build_settings.h"

namespace zorbel {

std::string CountryChecker::CheckUrl(const std::string& base_url, int millisecond) {
  return base_url + "apps/tracking/?nocache=" + std::to_string(millisecond);
}

void CountryChecker::Start() {
  if (IsDuplicate()) return;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // Only the part within the second is kept, 0 to 999: a clock at 1700000000123 ms gives
  // nocache=123.
  int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
  kit::HttpClient& http = http_ ? *http_ : kit::HttpClient::Default();
  std::string url = CheckUrl(BuildSettings::Current().region_check_base_url, ms);
  pending_ = http.Send(kit::HttpRequest{"GET", url, {}, {}, false, "region_check"}, [this](const kit::HttpResponse& r) {
    pending_ = 0;
    OnAnswer(r);
  });
}

void CountryChecker::OnDestroy() {
  // The callback captures this object, so an open request must be cancelled before the object
  // goes.
  if (pending_) (http_ ? *http_ : kit::HttpClient::Default()).Cancel(pending_);
  pending_ = 0;
  Singleton::OnDestroy();
}

void CountryChecker::OnAnswer(const kit::HttpResponse& response) {
  // Both early returns leave the country code and the last answer as they were.
  if (!response.Ok()) {
    kit::log::Error("Error: %s", kit::log::Excerpt(response.error).c_str());
    return;
  }
  auto j = kit::ParseJson(response.body);
  if (!j || !j->is_object()) {
    kit::log::Error("Error: the region check answered something that is not a JSON object");
    return;
  }
  GeoIpResponse answer;
  // A key that is missing or not a string leaves its field empty instead of failing the whole
  // answer.
  auto str = [&](const char* key, std::string& out) {
    auto it = j->find(key);
    if (it != j->end() && it->is_string()) out = it->get<std::string>();
  };
  str("country_code", answer.country_code);
  str("state_name", answer.state_name);
  str("city_name", answer.city_name);
  str("postal_code", answer.postal_code);
  str("message", answer.message);
  // Set for any JSON object, so an answer without a country gives an empty code, not nullopt, and
  // IsJapan stays false.
  _countryCode = answer.country_code;
  answer_ = answer;
  kit::log::Debug("Country: %s", kit::log::Excerpt(answer.country_code, 40).c_str());
}

}  // namespace zorbel
