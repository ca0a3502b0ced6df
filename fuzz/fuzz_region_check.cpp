// The region check's answer and the consent message it carries: any text
// read as the consent flow reads it, the message's emptiness decided as the
// dialog decides it.
#include <string>

#include "consent/tracking_response.h"
#include "fuzz_support.h"
#include "kit_logs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto answer = zorbel::TrackingResponse::Parse(std::string(reinterpret_cast<const char*>(data), size));
  if (answer) (void)answer->HasMessage();
  return 0;
}
