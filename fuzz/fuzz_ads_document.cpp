// The --ads document: any text read as the local mediation SDK's settings.
#include <string>

#include "ads/mediation/sdk/local_ad_settings.h"
#include "fuzz_support.h"
#include "kit_logs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorbel::ads::LocalAdSettings settings;
  std::string error;
  zorbel::ads::LocalAdSettings::Parse(std::string(reinterpret_cast<const char*>(data), size), settings, &error);
  return 0;
}
