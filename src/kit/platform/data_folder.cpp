/*
 * Keeps the data folder and its files closed to other users and renames unusable things out of the
 * way. Preparing a folder checks what stands at the path before creating or restricting it; the
 * variant for store folders first sets aside what is no real folder, then hands over to the
 * general one. A mode that cannot be changed is logged and does not fail the caller.
 */
#include "kit/platform/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include "kit/log/log.h"
#include "kit/platform/data_folder_sync.h"

namespace kit {
namespace {

// Mode 0755 masked with this leaves 055, so others have access; 0700 leaves 0.
constexpr mode_t kShared = S_IRWXG | S_IRWXO;

void SyncFolder(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool DataFolder::Prepare(const std::filesystem::path& dir, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::filesystem::path folder = dir;
  // The parent_path() of "a/b/" is "a/b" itself, so create_directories() below would make the
  // folder with the usual mode before mkdir() could give it 0700.
  if (!folder.empty() && !folder.has_filename()) folder = folder.parent_path();  // "a/b/" -> "a/b"
  if (folder.empty()) return fail("no folder given");
  struct stat st {};
  // stat() follows links, so a link to a folder is accepted here; PrepareStoreFolder() uses
  // lstat() to catch one beforehand.
  if (::stat(folder.c_str(), &st) != 0) {
    if (errno != ENOENT) return fail(std::strerror(errno));
    std::error_code ec;
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
    if (ec) return fail(ec.message());
    // EEXIST is accepted because another process may have just made it; the checks below judge
    // what is there.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return fail(std::strerror(errno));
    if (::stat(folder.c_str(), &st) != 0) return fail(std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode)) return fail("not a folder");
  if ((st.st_mode & kShared) != 0 && st.st_uid == ::geteuid()) {
    if (::chmod(folder.c_str(), 0700) == 0) {
      kit::log::Info("data folder: %s was open to other users; now only yours (0700)", folder.c_str());
    } else {
      kit::log::Warning("data folder: cannot make %s private: %s", folder.c_str(), std::strerror(errno));
    }
  }
  return true;
}

bool DataFolder::PrepareStoreFolder(const std::filesystem::path& dir, std::string* error) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    std::string why;
    std::filesystem::path kept = SetAside(dir, &why);
    if (kept.empty()) {
      if (error) *error = "not a folder of its own, and it cannot be moved aside: " + why;
      return false;
    }
    kit::log::Warning("data folder: %s is not a folder of its own; kept as %s", dir.c_str(), kept.c_str());
  }
  return Prepare(dir, error);
}

void DataFolder::MakePrivate(const std::filesystem::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if ((st.st_mode & kShared) == 0 || st.st_uid != ::geteuid()) return;
  if (::chmod(file.c_str(), 0600) == 0) {
    kit::log::Info("data folder: %s was open to other users; now only yours (0600)", file.c_str());
  } else {
    kit::log::Warning("data folder: cannot make %s private: %s", file.c_str(), std::strerror(errno));
  }
}

void DataFolder::CreatePrivate(const std::filesystem::path& file) {
  // Without O_TRUNC an existing file keeps its bytes, and it keeps its mode too.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) ::close(fd);
}

std::filesystem::path DataFolder::SetAside(const std::filesystem::path& path, std::string* error) {
  std::string base = path.string() + ".corrupt-" + UtcStamp();
  std::filesystem::path target = base;
  std::error_code ec;
  // A rename would replace a file already at the target, so a free name is sought first.
  // symlink_status() counts a dangling link as taken. A second set-aside within the same second
  // gets "-2".
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n) {
    target = base + "-" + std::to_string(n);
  }
  std::filesystem::rename(path, target, ec);
  if (ec) {
    if (error) *error = ec.message();
    return {};
  }
  SyncFolder(path.parent_path());
  RequestDataFolderSync();
  return target;
}

std::string DataFolder::UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
  return buffer;
}

}  // namespace kit
