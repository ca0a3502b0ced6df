// The remote configuration: any text as the analytics service's answer.
#include "analytics/remote_config_answer.h"
#include "fuzz_support.h"
#include "kit_logs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorbel::ParseRemoteConfigAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
