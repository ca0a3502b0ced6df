/*
 * Copies a folder tree into memory and writes such a copy back to disk. The snapshot walks the
 * tree, leaves out what the skip rule names and reads each remaining regular file whole, under a
 * size cap. The restore prepares the target folder and checks each stored path before joining it
 * to that folder. Both return false at the first failure and put the reason in `error`, which must
 * then point to a string.
 */
#include "app/record_data_folder.h"

#include <algorithm>

#include "kit/platform/data_file.h"
#include "kit/platform/data_folder.h"

namespace zorbel {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// Folder names are matched on the first component only: "gl_programs/x" is skipped,
// "a/gl_programs/x" is not. The file name tests hold at any depth.
bool Skipped(const std::filesystem::path& relative) {
  const std::string first = relative.begin()->string();
  const std::string name = relative.filename().string();
  return first == "gl_programs" || first == "bug-report" || name == "last-frame.png" || name.ends_with(".tmp") ||
         name.find(".corrupt-") != std::string::npos || name.ends_with(".zrec") ||
         name.ends_with(".jsonl");  // journals the game appends to and never reads
}

}  // namespace

bool IsSafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  std::filesystem::path p(path);
  for (const auto& part : p) {
    const std::string s = part.string();
    // An empty part comes from a trailing slash, so "a/" is refused along with "a/../x".
    if (s == ".." || s == "." || s.empty()) return false;
  }
  return true;
}

bool SnapshotDataFolder(const std::filesystem::path& dir, std::vector<DataFolderFile>& files, std::string* error) {
  std::error_code ec;
  files.clear();
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    std::filesystem::path relative = std::filesystem::relative(it->path(), dir, ec);
    if (ec) break;
    if (Skipped(relative)) {
      // Without this, the files inside a skipped folder such as "x.tmp" would still be visited and
      // judged by their own names.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    kit::DataFileRead read = kit::DataFile::Read(it->path(), kMaxFileBytes);
    if (read.status != kit::DataFileStatus::Read) {
      *error = it->path().string() + ": " + (read.error.empty() ? "cannot be read" : read.error);
      return false;
    }
    files.push_back({relative.generic_string(), std::move(read.bytes)});
  }
  if (ec) {
    *error = dir.string() + ": " + ec.message();
    return false;
  }
  // Directory iteration has no fixed order; sorting makes equal folders give equal lists.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  return true;
}

bool RestoreDataFolder(const std::filesystem::path& dir, const std::vector<DataFolderFile>& files, std::string* error) {
  if (!kit::DataFolder::Prepare(dir, error)) return false;
  for (const auto& f : files) {
    if (!IsSafeRelativePath(f.path)) {
      *error = "the record names a file outside the data folder: " + f.path;
      return false;
    }
    std::filesystem::path target = dir / f.path;
    if (target.has_parent_path() && target.parent_path() != dir &&
        !kit::DataFolder::PrepareStoreFolder(target.parent_path(), error))
      return false;
    if (!kit::DataFile::Replace(target, f.bytes, error, kit::DataFile::Durability::None)) return false;
  }
  return true;
}

}  // namespace zorbel
