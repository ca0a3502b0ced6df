/*
 * Puts a chosen obstacle on disk and later tells whether anything was written through it.
 * PlaceHostile writes the outside file first, whatever the kind, so OutsideUntouched can compare
 * its folder and text afterwards. HangGuard is separate: it arms a process-wide alarm whose
 * handler ends the process.
 */
#include "support/hostile_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kit::testing {

namespace fs = std::filesystem;

std::vector<Hostile> AllHostile() {
  return {Hostile::Folder,       Hostile::Fifo,       Hostile::LinkOutside,
          Hostile::LinkToFolder, Hostile::LinkToZero, Hostile::Huge};
}

std::string HostileName(Hostile kind) {
  switch (kind) {
    case Hostile::Folder:
      return "Folder";
    case Hostile::Fifo:
      return "Fifo";
    case Hostile::LinkOutside:
      return "LinkOutside";
    case Hostile::LinkToFolder:
      return "LinkToFolder";
    case Hostile::LinkToZero:
      return "LinkToZero";
    case Hostile::Huge:
      return "Huge";
  }
  return "?";
}

std::string OutsideText() { return "outside the data folder\n"; }

void PlaceHostile(Hostile kind, const fs::path& path, const fs::path& outside) {
  fs::create_directories(path.parent_path());
  fs::create_directories(outside.parent_path());
  std::ofstream(outside, std::ios::binary | std::ios::trunc) << OutsideText();
  switch (kind) {
    case Hostile::Folder:
      fs::create_directories(path / "inside");
      break;
    case Hostile::Fifo:
      ::mkfifo(path.c_str(), 0600);
      break;
    case Hostile::LinkOutside:
      // The link stores `outside` as given, and a relative target would be resolved from the
      // link's own folder, so pass an absolute path. Creating the link throws if `path` is already
      // taken.
      fs::create_symlink(outside, path);
      break;
    case Hostile::LinkToFolder:
      fs::create_directory_symlink(outside.parent_path(), path);
      break;
    case Hostile::LinkToZero:
      fs::create_symlink("/dev/zero", path);
      break;
    case Hostile::Huge:
      std::ofstream(path, std::ios::binary | std::ios::trunc) << "x";
      // Growing the one-byte file leaves a hole that reads as zeros. The shift needs the ull: 3 <<
      // 30 is 3221225472, too big for an int.
      fs::resize_file(path, 3ull << 30);
      break;
  }
}

bool OutsideUntouched(const fs::path& outside) {
  std::error_code ec;
  auto entries = std::distance(fs::directory_iterator(outside.parent_path(), ec), fs::directory_iterator());
  // A file created through LinkToFolder lands beside `outside` and makes the count 2; a folder
  // that cannot be opened sets `ec`. Both give false.
  return !ec && entries == 1 && FileText(outside) == OutsideText();
}

std::string FileText(const fs::path& path) {
  std::error_code ec;
  // Links are followed, so one to a regular file is read, while a FIFO or /dev/zero gives ""
  // without being opened.
  if (!fs::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {
void OnAlarm(int) {
  static const char kText[] = "hang guard: the test did not finish in time (blocked on a FIFO?)\n";
  // Only calls allowed inside a signal handler are used here: write and _Exit, which runs no
  // destructors and flushes no streams.
  ssize_t ignored = ::write(2, kText, sizeof kText - 1);
  (void)ignored;
  std::_Exit(3);
}
}  // namespace

void HangGuard(unsigned seconds) {
  std::signal(SIGALRM, OnAlarm);
  ::alarm(seconds);
}

}  // namespace kit::testing
