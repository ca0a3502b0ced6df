#pragma once
// The one way a file of the player's data folder is read, replaced or
// appended to. Whatever stands in a store's place (a folder, a FIFO, a
// device, a link to somewhere else, a file grown huge) costs a bounded time
// and memory and is never written through:
//
// - reads take regular files only; the file is opened without blocking (a
//   FIFO with no writer would otherwise hang the caller), checked with
//   fstat, and refused when larger than the caller's limit before a byte is
//   read. A link is followed on reads (what it names is checked like the
//   file itself).
// - Replace() writes `<file>.tmp` (created afresh, 0600, links not
//   followed), fsyncs it, renames it over the file and fsyncs the folder:
//   after a crash the file holds the old bytes or the new ones. A link in
//   the file's place is replaced, never written through; a folder there is
//   set aside first.
// - OpenAppend() opens a journal for appending the same safe way (links not
//   followed, no blocking, regular files only, 0600); anything else in its
//   place is set aside and a fresh file started.
//
// Nothing here throws; every failure comes back with a reason.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kit {

enum class DataFileStatus {
  Missing,   // nothing at the path
  Read,      // `bytes` holds the whole file
  Unusable,  // something is there that cannot be read as the store: `error` says why
};

struct DataFileRead {
  DataFileStatus status = DataFileStatus::Missing;
  std::string bytes;
  std::string error;
};

class DataFile {
 public:
  // The whole regular file at `file`, if it holds at most `max_bytes`.
  static DataFileRead Read(const std::filesystem::path& file, std::size_t max_bytes);

  // Read(), and when the result is Unusable the thing in the file's place is
  // set aside (DataFolder::SetAside) and the line "<what>: <file> is
  // unusable (<why>); kept as <new name>" logged, so the store starts from
  // its defaults and its next write can take the place.
  static DataFileRead ReadOrSetAside(const std::filesystem::path& file, std::size_t max_bytes, const char* what);

  // Replaces `file` atomically by `bytes` with mode 0600. The folder must
  // exist. False and the reason when the old file is left as it was.
  // Durable: synced to disk before it returns. A cache whose torn file is
  // only a miss passes Durability::None and saves the fsyncs.
  enum class Durability { Synced, None };
  static bool Replace(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr,
                      Durability durability = Durability::Synced);

  // A descriptor open for appending to the regular file `file` (created 0600
  // when missing; made 0600 when others could read it), or -1 and the
  // reason. The caller closes it.
  static int OpenAppend(const std::filesystem::path& file, std::string* error = nullptr);
  // Opens, appends `bytes` in one write and closes.
  static bool Append(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

  // Writes all of `bytes` to `fd`, retrying short writes and EINTR.
  static bool WriteAll(int fd, std::string_view bytes, std::string* error = nullptr);
};

}  // namespace kit
