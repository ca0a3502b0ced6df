// The save file. First byte even: the rest is the file itself (container:
// header, key derivation, authentication, decompression), read by the
// save-file kit. Odd: the rest is the text inside a sound file, read back
// as the mission counters. The harness lowers a header's key-derivation
// rounds that are within the limit to at most 16, so that an input costs
// microseconds rather than a tenth of a second; counts over the limit stay.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "kit/savefile/save_file.h"
#include "kit_logs.h"
#include "pointsystem/ingame/mission/mission_save_file.h"

namespace {

constexpr const char* kPassword = "fuzz-password";
std::filesystem::path folder;

kit::SaveFileSettings Settings() {
  kit::SaveFileSettings settings;
  settings.iterations = 1;
  settings.max_text_bytes = 64 * 1024;
  return settings;
}

void ReadContainer(std::string bytes) {
  if (bytes.size() >= 9) {
    std::uint32_t rounds = 0;
    for (int i = 0; i < 4; ++i) rounds |= std::uint32_t(std::uint8_t(bytes[5 + i])) << (8 * i);
    if (rounds <= kit::SaveFile::kMaxIterations) {
      rounds = rounds % 16 + 1;
      for (int i = 0; i < 4; ++i) bytes[5 + i] = char(rounds >> (8 * i));
    }
  }
  std::ofstream(folder / "Player.sav", std::ios::binary | std::ios::trunc) << bytes;
  kit::SaveFile file(folder, "Player", kPassword, Settings());
  kit::SaveLoadResult result = file.Load();
  if (result.status == kit::SaveLoadStatus::Loaded) file.Commit(result.text);
}

void ReadCounters(std::string_view text) {
  {
    kit::SaveFile file(folder, "Player", kPassword, Settings());
    if (!file.Commit(text)) return;
  }
  zorbel::MissionSaveFile counters(folder, kPassword, Settings());
  counters.SaveInt("merge_ball", counters.LoadInt("merge_ball", 0) + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
  folder = base / ("zorbel-fuzz-save-file-" + std::to_string(getpid()));
  atexit([] { std::filesystem::remove_all(folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorbel::fuzz::Input in(data, size);
  const std::uint8_t mode = in.Byte();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  if (mode % 2 == 0) {
    ReadContainer(std::string(in.Rest()));
  } else {
    ReadCounters(in.Rest());
  }
  return 0;
}
