// The server's reading of a request body: any text, then the fields the
// endpoints ask for, by the names and bounds they use.
#include "fuzz_support.h"
#include "server/request_body.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorbel::server::RequestBody body(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!body.Ok()) return 0;
  body.Int("app_id");
  body.String("app_token");
  body.String("client_token", 64);
  body.Int("mission_id");
  body.String("keyword", 1);
  body.Int("exchange_info_id");
  (void)body.Problem();
  return 0;
}
