/*
 * Fetches a URL with one GET inside a routine and passes the body on with a time stamp. Request
 * only starts the routine; Download waits for the response and then calls either the failed or the
 * success callback, never both, skipping one that is empty.
 */
#include "pointsystem/ingame/config/request_data_manager.h"
#include "kit/log/log.h"

#include <cstdio>
#include <ctime>

#include "kit/routine/awaitables.h"

namespace zorbel {

void RequestDataManager::Request(const std::string& url, Success success, Failed failed) {
  StartRoutine(Download(url, std::move(success), std::move(failed)));
}

// The url and callbacks are taken by value so the coroutine owns them while it is suspended, after
// the caller's own have gone.
kit::Routine RequestDataManager::Download(std::string url, Success success, Failed failed) {
  kit::HttpClient& http = http_ ? *http_ : kit::HttpClient::Default();
  kit::Completion<kit::HttpResponse> done;
  http.Send(kit::HttpRequest{"GET", url, {}, {}, false, "data_sheet"}, [done](const kit::HttpResponse& r) { done.Set(r); });
  kit::HttpResponse response = co_await done;
  if (!response.Ok()) {
    kit::log::Error("Request Error: %s", kit::log::Excerpt(response.error).c_str());
    if (failed) failed();
    co_return;
  }
  DateTime stamp = std::chrono::system_clock::now();
  if (auto date = response.Header("Date")) {
    if (auto parsed = ParseHttpDate(*date)) stamp = *parsed;
  }
  if (success) success(stamp, response.body);
}

std::optional<DateTime> RequestDataManager::ParseHttpDate(const std::string& text) {
  std::tm tm{};
  const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &tm);
  // The end check also rejects text left over after "GMT".
  if (!end || *end != '\0') return std::nullopt;
  // timegm reads the fields as UTC; mktime would shift them by the local zone.
  std::time_t t = timegm(&tm);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}

}  // namespace zorbel
