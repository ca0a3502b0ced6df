#pragma once
// Asks the region check once, at start, which country the device is in.
// Until an answer arrives (and after a failed request) the device counts as
// not in Japan.
#include <optional>
#include <string>

#include "kit/net/http_client.h"
#include "kit/scene/singleton.h"

namespace zorbel {

struct GeoIpResponse {
  std::string country_code;
  std::string state_name;
  std::string city_name;
  std::string postal_code;
  std::string message;
};

class CountryChecker : public kit::Singleton<CountryChecker> {
 public:
  void Start() override;
  void OnDestroy() override;
  bool IsJapan() const { return _countryCode && *_countryCode == "JP"; }
  const std::optional<std::string>& CountryCode() const { return _countryCode; }
  const std::optional<GeoIpResponse>& LastAnswer() const { return answer_; }

  // "<region check base>apps/tracking/?nocache=<ms>".
  static std::string CheckUrl(const std::string& base_url, int millisecond);
  void SetHttpClient(kit::HttpClient* client) { http_ = client; }

 private:
  void OnAnswer(const kit::HttpResponse& response);
  std::optional<std::string> _countryCode;
  std::optional<GeoIpResponse> answer_;
  kit::HttpClient* http_ = nullptr;
  kit::HttpRequestId pending_ = 0;
};

}  // namespace zorbel
