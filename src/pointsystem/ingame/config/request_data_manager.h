#pragma once
// Small download utility: one GET as a routine across frames. The answer's
// "Date" header is the server time handed to `success` (the local time when
// it is missing or unreadable).
#include <chrono>
#include <functional>
#include <string>

#include "kit/net/http_client.h"
#include "kit/scene/singleton.h"

namespace zorbel {

using DateTime = std::chrono::system_clock::time_point;

class RequestDataManager : public kit::Singleton<RequestDataManager> {
 public:
  using Success = std::function<void(DateTime, const std::string&)>;
  using Failed = std::function<void()>;

  void Request(const std::string& url, Success success, Failed failed);

  // The client the requests go through (the process-wide one by default).
  void SetHttpClient(kit::HttpClient* client) { http_ = client; }

  // "Tue, 22 Dec 2026 10:00:00 GMT" (RFC 7231 date) to a time point.
  static std::optional<DateTime> ParseHttpDate(const std::string& text);

 private:
  kit::Routine Download(std::string url, Success success, Failed failed);
  kit::HttpClient* http_ = nullptr;
};

}  // namespace zorbel
