#pragma once
// What a damaged or tampered data folder may hold in a store's place, for the
// tests that check every store meets it without hanging, aborting, reading
// without bound or writing through a link.
#include <filesystem>
#include <string>
#include <vector>

namespace kit::testing {

enum class Hostile {
  Folder,        // a folder with a file in it
  Fifo,          // a FIFO nobody writes to: a blocking open waits for ever
  LinkOutside,   // a link to a file outside the data folder
  LinkToFolder,  // a link to the folder outside that holds that file
  LinkToZero,    // a link to /dev/zero: endless bytes
  Huge,          // a sparse file of 3 GiB
};

std::vector<Hostile> AllHostile();
std::string HostileName(Hostile kind);

// Puts `kind` at `path` (its folder is created). A link points to
// `outside` (or its folder), which is created holding OutsideText() and
// alone in its folder.
void PlaceHostile(Hostile kind, const std::filesystem::path& path, const std::filesystem::path& outside);
std::string OutsideText();

// True while `outside` holds OutsideText() and is alone in its folder.
bool OutsideUntouched(const std::filesystem::path& outside);

// The whole file at `path` ("" when there is none).
std::string FileText(const std::filesystem::path& path);

// Ends the process with a message after `seconds` unless cancelled (0): a
// test that would hang on a FIFO fails instead.
void HangGuard(unsigned seconds);

}  // namespace kit::testing
