#pragma once
// The player's data folder and the files in it are the player's alone: the
// folder is 0700, every store in it 0600. Also the one way a file that
// cannot be read is moved out of the way: renamed beside itself to
// `<name>.corrupt-<UTC time stamp>` (with "-2", "-3", ... when that name is
// taken), so its bytes are kept and a fresh file can take its place.
#include <filesystem>
#include <string>

namespace kit {

class DataFolder {
 public:
  // Creates `dir` (mode 0700; missing parents get the usual mode) or, when
  // it exists and belongs to this user, takes away any access of group and
  // others (logged). False with a reason when it cannot be made or is no
  // folder.
  static bool Prepare(const std::filesystem::path& dir, std::string* error = nullptr);
  // Prepare() for a store's own folder inside the data folder
  // (gl_programs/, Mission/): whatever stands in its place and is no folder
  // of its own (a link, even to a folder; a file; a FIFO) is set aside
  // first (logged), so that nothing is written through a link.
  static bool PrepareStoreFolder(const std::filesystem::path& dir, std::string* error = nullptr);

  // A regular file of this user that others may read or write becomes 0600
  // (logged). Missing files and files of other users are left alone.
  static void MakePrivate(const std::filesystem::path& file);
  // Creates `file` empty and 0600 when it does not exist yet, so that a
  // stream opened on it afterwards writes into a private file.
  static void CreatePrivate(const std::filesystem::path& file);

  // Renames `path` (a file, or anything else standing in its place) aside and
  // makes the rename durable. Returns the new path, or an empty path and the
  // reason in `error`.
  static std::filesystem::path SetAside(const std::filesystem::path& path, std::string* error = nullptr);

  // "20261224T131108Z": the current UTC time as used in set-aside names.
  static std::string UtcStamp();
};

}  // namespace kit
