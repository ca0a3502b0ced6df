// The key-value store's salvage of a damaged file. First byte even: the
// raw search for the rows of a key over the rest. Odd: the rest is the
// store's file itself, read through SQLite and then searched.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "kit/prefs/prefs_salvage.h"
#include "kit_logs.h"

namespace {

const std::vector<std::string> kKeys = {"Qz_PS_ClientToken", "a", "DownloadVersion"};
std::filesystem::path folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
  folder = base / ("zorbel-fuzz-prefs-salvage-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  atexit([] { std::filesystem::remove_all(folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorbel::fuzz::Input in(data, size);
  const std::uint8_t mode = in.Byte();
  const std::string_view bytes = in.Rest();
  if (mode % 2 == 0) {
    for (const std::string& key : kKeys) {
      for (const kit::PrefsEntry& row : kit::PrefsSalvage::FindRows(bytes, key)) {
        if (row.key != key) zorbel::fuzz::Fail("a row of another key");
      }
    }
    return 0;
  }
  const std::filesystem::path file = folder / "prefs.sqlite";
  std::filesystem::remove(folder / "prefs.sqlite-wal");
  std::filesystem::remove(folder / "prefs.sqlite-shm");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  kit::PrefsSalvage::Read(file, kKeys);
  return 0;
}
