// --open-url and URL queries: any text as the URL that opened the app, its
// query taken and split as at start and on every return to the foreground,
// and the opt-out it may carry stored in a key-value store in memory.
#include <string>

#include "consent/url_parameter_handler.h"
#include "fuzz_support.h"
#include "kit/prefs/player_prefs.h"
#include "kit_logs.h"

namespace {
std::string query;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  kit::PlayerPrefs::UseInMemory();
  zorbel::UrlParameterHandler::SetQuerySource([] { return query; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string url(reinterpret_cast<const char*>(data), size);
  query = zorbel::UrlParameterHandler::QueryOf(url);
  if (query.size() > url.size()) zorbel::fuzz::Fail("a query longer than its URL");
  for (const auto& [name, value] : zorbel::UrlParameterHandler::ParseQuery(query)) {
    if (name.find('&') != std::string::npos || value.find('=') != std::string::npos)
      zorbel::fuzz::Fail("a pair that was not split");
  }
  zorbel::UrlParameterHandler handler;
  handler.CheckUrlParameter();
  return 0;
}
