// The shader cache's file header: any bytes as a program file read for a
// fixed key; what is accepted is written back and must read the same.
#include "fuzz_support.h"
#include "kit/render/program_file.h"
#include "kit_logs.h"

namespace {
constexpr std::uint64_t kKey = 0x5a6f7262656c2121ull;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::optional<kit::ProgramFile> file = kit::ParseProgramFile(bytes, kKey);
  if (!file) return 0;
  if (file->binary.empty()) zorbel::fuzz::Fail("a program file without a binary");
  if (kit::MakeProgramFile(kKey, file->format, file->binary) != bytes) zorbel::fuzz::Fail("a file that reads back otherwise");
  return 0;
}
