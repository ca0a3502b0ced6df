/*
 * Reads, replaces and appends to files through raw POSIX descriptors and turns failures into
 * reason strings. A read checks the opened descriptor rather than the path, so what was checked is
 * what is read. Replacing fills a temporary neighbour and renames it into place; appending opens
 * the file itself and, when something else stands there, moves that aside and tries once more.
 */
#include "kit/platform/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "kit/log/log.h"
#include "kit/platform/data_folder.h"
#include "kit/platform/data_folder_sync.h"

namespace kit {
namespace {

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Must run before close() or unlink(), which may overwrite errno.
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

std::string KindOf(mode_t mode) {
  const char* kind = S_ISDIR(mode)                    ? "a folder"
                     : S_ISFIFO(mode)                 ? "a FIFO"
                     : S_ISLNK(mode)                  ? "a link"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                                                      : "something else";
  return std::string("not a regular file (") + kind + ")";
}

// A rename is recorded in the folder, so the folder needs its own fsync to keep it after a crash.
// Failures are ignored: the rename has already happened.
void SyncFolder(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Moves whatever stands at `path` aside, logged; false when it stays.
bool MoveAside(const std::filesystem::path& path, const std::string& why, std::string* error) {
  std::string problem;
  std::filesystem::path kept = DataFolder::SetAside(path, &problem);
  if (kept.empty()) return Fail(error, why + "; could not move it aside: " + problem);
  kit::log::Warning("data file: %s is unusable (%s); kept as %s", path.c_str(), why.c_str(), kept.c_str());
  return true;
}

// Makes room for a fresh temporary file: a stale one (or a link, a FIFO)
// is removed, a folder moved aside.
bool ClearTemp(const std::filesystem::path& temp, std::string* error) {
  struct stat st {};
  // lstat() looks at a link itself, so only the link is unlinked below, not its target.
  if (::lstat(temp.c_str(), &st) != 0)
    return errno == ENOENT || Fail(error, Errno("cannot inspect the temporary file"));
  if (S_ISDIR(st.st_mode)) return MoveAside(temp, KindOf(st.st_mode), error);
  if (::unlink(temp.c_str()) != 0) return Fail(error, Errno("cannot remove the stale temporary file"));
  return true;
}

bool WriteTemp(const std::filesystem::path& temp, std::string_view bytes, bool sync, std::string* error) {
  // O_EXCL makes this fail if anything has taken the name since ClearTemp(), so the bytes go only
  // into a file created here.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(error, Errno("cannot create the temporary file"));
  bool ok = DataFile::WriteAll(fd, bytes, error);
  if (ok && sync && ::fsync(fd) != 0) ok = Fail(error, Errno("fsync"));
  if (::close(fd) != 0 && ok) ok = Fail(error, Errno("close"));
  return ok;
}

int OpenAppendOnce(const std::filesystem::path& file, std::string& why) {
  // O_NONBLOCK makes a FIFO without a reader fail at once. One with a reader still opens, hence
  // the type check below.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = Errno("cannot open");
    return -1;
  }
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    why = known ? KindOf(st.st_mode) : Errno("fstat");
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, O_APPEND);  // blocking again: a regular file never waits anyway
  // The mode given to open() applies only to a new file, so an existing 0644 file of this user is
  // made 0600 here.
  if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0 && st.st_uid == ::geteuid()) ::fchmod(fd, 0600);
  return fd;
}

}  // namespace

DataFileRead DataFile::Read(const std::filesystem::path& file, std::size_t max_bytes) {
  max_bytes = std::min(max_bytes, std::numeric_limits<std::size_t>::max() - 1);  // room for the one byte more
  DataFileRead result;
  auto unusable = [&](const std::string& why) {
    result.status = DataFileStatus::Unusable;
    result.bytes.clear();
    result.error = why;
    return result;
  };
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // `result` still has its default status, Missing; a missing parent folder gives ENOENT too.
  if (fd < 0) return errno == ENOENT ? result : unusable(Errno("cannot open"));
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    std::string why = known ? KindOf(st.st_mode) : Errno("fstat");
    ::close(fd);
    return unusable(why);
  }
  if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
    ::close(fd);
    return unusable("larger than " + std::to_string(max_bytes) + " bytes (" + std::to_string(st.st_size) + ")");
  }
  result.bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  // The file may grow while it is read: one byte more than the limit says so.
  while (true) {
    // The buffer is full. With a limit of 100 and a 40-byte file, it grows from 40 to 101; the
    // next read returns 0 at the end, or up to 61 bytes if the file grew, and 101 in all proves it
    // too large. An empty file also grows first, as a read() of 0 bytes would look like the end.
    if (done == result.bytes.size()) {
      if (done > max_bytes) break;
      result.bytes.resize(std::min(max_bytes + 1, done + 65536));
    }
    ssize_t n = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = Errno("read error");
      ::close(fd);
      return unusable(why);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (done > max_bytes) return unusable("larger than " + std::to_string(max_bytes) + " bytes (it grew while read)");
  result.bytes.resize(done);
  result.status = DataFileStatus::Read;
  return result;
}

DataFileRead DataFile::ReadOrSetAside(const std::filesystem::path& file, std::size_t max_bytes, const char* what) {
  DataFileRead result = Read(file, max_bytes);
  if (result.status != DataFileStatus::Unusable) return result;
  std::string problem;
  std::filesystem::path kept = DataFolder::SetAside(file, &problem);
  if (kept.empty()) {
    kit::log::Error("%s: %s is unusable (%s) and could not be moved aside: %s", what, file.c_str(),
                    result.error.c_str(), problem.c_str());
  } else {
    kit::log::Error("%s: %s is unusable (%s); kept as %s", what, file.c_str(), result.error.c_str(), kept.c_str());
  }
  return result;
}

bool DataFile::Replace(const std::filesystem::path& file, std::string_view bytes, std::string* error,
                       Durability durability) {
  const bool sync = durability == Durability::Synced;
  std::filesystem::path temp = file;
  // In the same folder, so that the rename stays within one file system, where it is atomic.
  temp += ".tmp";
  if (!ClearTemp(temp, error)) return false;
  if (!WriteTemp(temp, bytes, sync, error)) {
    ::unlink(temp.c_str());
    return false;
  }
  // rename() replaces a link or a FIFO itself; a folder must go first.
  struct stat st {};
  // A folder is moved only once the new bytes are complete, so a failed write leaves it in place.
  if (::lstat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && !MoveAside(file, KindOf(st.st_mode), error)) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    std::string why = Errno("cannot rename the temporary file into place");
    ::unlink(temp.c_str());
    return Fail(error, why);
  }
  if (sync) SyncFolder(file.parent_path());
  RequestDataFolderSync();
  return true;
}

int DataFile::OpenAppend(const std::filesystem::path& file, std::string* error) {
  std::string why;
  int fd = OpenAppendOnce(file, why);
  if (fd >= 0) return fd;
  // Something other than a regular file is in the journal's place: moved
  // aside (nothing is lost), and a fresh journal begun.
  struct stat st {};
  // A regular file that would not open, for lack of permission say, stays where it is and the
  // first reason is returned.
  if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return Fail(error, why), -1;
  if (!MoveAside(file, KindOf(st.st_mode), error)) return -1;
  fd = OpenAppendOnce(file, why);
  if (fd < 0) Fail(error, why);
  return fd;
}

bool DataFile::Append(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  int fd = OpenAppend(file, error);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes, error);
  if (::close(fd) != 0 && ok) ok = Fail(error, Errno("close"));
  // Asked for even when the write failed, as some of the bytes may already be in the file.
  RequestDataFolderSync();
  return ok;
}

// Each pass goes on after the bytes already taken: of 10 bytes, a write of 4 leaves 6 from offset
// 4. Empty input succeeds without a write; after a failure the earlier part stays written.
bool DataFile::WriteAll(int fd, std::string_view bytes, std::string* error) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 counts as a failure, because retrying it could loop for ever.
    if (n <= 0) return Fail(error, n < 0 ? Errno("write") : std::string("write: no progress"));
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace kit
