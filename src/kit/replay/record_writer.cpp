/*
 * Records a run either to a file or in memory, where only the last frames are kept. Add collects
 * encoded lines in `pending_`, and EndFrame closes them with a frame mark and flushes, so a frame
 * goes out as one block. Flush then appends the block to the file or makes it the newest frame in
 * memory. One of Open, Adopt or OpenBounded must come first: until then, adding records and ending
 * frames does nothing.
 */
#include "kit/replay/record_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kit/log/log.h"
#include "kit/platform/data_file.h"
#include "kit/replay/record_format.h"

namespace kit::replay {

// Writes out what is pending but no end mark, so a record dropped without Finish reads as cut.
RecordWriter::~RecordWriter() {
  if (fd_ >= 0) {
    Flush();
    ::close(fd_);
  }
}

bool RecordWriter::Open(const std::filesystem::path& file, const nlohmann::ordered_json& header, std::string* error) {
  // O_NOFOLLOW refuses a symbolic link as the file, O_NONBLOCK keeps the open from hanging on a
  // pipe without a reader, and 0600 limits the file to its owner.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  return Adopt(fd, header, error);
}

// Takes over `fd`, which is closed here too when the header cannot be written.
bool RecordWriter::Adopt(int fd, const nlohmann::ordered_json& header, std::string* error) {
  fd_ = fd;
  std::string line = header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (!DataFile::WriteAll(fd_, line, error)) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  size_ += line.size();
  return true;
}

void RecordWriter::OpenBounded(const nlohmann::ordered_json& header, std::uint64_t keep_frames,
                               KeepAlways keep_always) {
  bounded_ = true;
  keep_frames_ = keep_frames ? keep_frames : 1;
  keep_always_ = std::move(keep_always);
  header_line_ = header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// With two frames kept, after frame 3 the gap mark says "through" 1 and the reader starts at frame
// 2. The mark must follow the starting data and the earlier records, because the reader files
// everything before it.
std::string RecordWriter::BoundedBytes() const {
  std::string out = header_line_ + preamble_;
  if (dropped_through_ > 0) out += earlier_ + EncodeRecordLine({{"t", "gap"}, {"through", dropped_through_}});
  for (const Frame& f : frames_) out += f.lines;
  return out;
}

void RecordWriter::Add(const nlohmann::ordered_json& record) {
  if (fd_ < 0 && !bounded_) return;
  std::string line = EncodeRecordLine(record);
  // A second copy, which outlives the frame once that is dropped.
  if (bounded_ && keep_always_ && keep_always_(record)) pending_kept_ += line;
  pending_ += std::move(line);
}

void RecordWriter::EndFrame(std::uint64_t frame, double real_seconds, double fixed_seconds) {
  if (fd_ < 0 && !bounded_) return;
  nlohmann::ordered_json mark = {{"t", "f"}, {"n", frame}};
  if (real_seconds != fixed_seconds) mark["dt"] = real_seconds;
  Add(mark);
  Flush();
}

// Syncs before closing, so the end mark is on disk when this returns. In memory mode there is no
// file and no end mark.
void RecordWriter::Finish(std::uint64_t frames) {
  if (fd_ < 0) return;
  Add({{"t", "end"}, {"frames", frames}});
  Flush();
  ::fsync(fd_);
  ::close(fd_);
  fd_ = -1;
}

void RecordWriter::Flush() {
  if (bounded_) {
    if (pending_.empty()) return;
    // Finds the frame mark in the text, which works because "t" is the first key and the dump has
    // no spaces; quotes inside strings are escaped and cannot match.
    if (last_frame_ == 0 && pending_.find("{\"t\":\"f\"") == std::string::npos) {
      preamble_ += pending_;  // the starting data
    } else {
      frames_.push_back({++last_frame_, std::move(pending_), std::move(pending_kept_)});
      // The oldest frame leaves, but its kept lines move to `earlier_`, in frame order.
      if (frames_.size() > keep_frames_) {
        earlier_ += frames_.front().kept;
        dropped_through_ = frames_.front().number;
        frames_.pop_front();
      }
    }
    pending_.clear();
    pending_kept_.clear();
    return;
  }
  if (pending_.empty() || fd_ < 0) return;
  // After a failed write, later blocks are dropped, so nothing is appended behind a half-written
  // one.
  if (failed_) {
    pending_.clear();
    return;
  }
  std::string error;
  if (!DataFile::WriteAll(fd_, pending_, &error) && !failed_) {
    // The run goes on; the record just ends here.
    kit::log::Error("record: cannot write the record any more: %s", error.c_str());
    failed_ = true;
  }
  if (!failed_) size_ += pending_.size();
  pending_.clear();
}

}  // namespace kit::replay
