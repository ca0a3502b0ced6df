#pragma once
// Writes a record as the run goes: the header at once, then each frame's
// records in one write when the frame ends, so that a process killed at any
// moment leaves a file that reads up to its last whole frame.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace kit::replay {

class RecordWriter {
 public:
  RecordWriter() = default;
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Creates (or empties) `file`, mode 0600, not through a link, and writes
  // the header line. False and the reason when it cannot.
  bool Open(const std::filesystem::path& file, const nlohmann::ordered_json& header, std::string* error);
  // Adopts a descriptor opened for appending (a file of the data folder).
  bool Adopt(int fd, const nlohmann::ordered_json& header, std::string* error);
  // Keeps the record in memory instead, bounded: the header, the starting
  // data, the last `keep_frames` frames and, of the frames before them, the
  // records `keep_always` picks (a bug report's point-service traffic).
  using KeepAlways = std::function<bool(const nlohmann::ordered_json& record)>;
  void OpenBounded(const nlohmann::ordered_json& header, std::uint64_t keep_frames, KeepAlways keep_always);
  bool IsOpen() const { return fd_ >= 0 || bounded_; }
  // The bounded record as a file would hold it now (no end mark: the run goes on).
  std::string BoundedBytes() const;

  // Queues a record of the frame under way.
  void Add(const nlohmann::ordered_json& record);
  // Queues the frame mark and writes the frame. `real_seconds` is kept when
  // it is not the fixed frame length.
  void EndFrame(std::uint64_t frame, double real_seconds, double fixed_seconds);
  // The end mark of a run that ended cleanly, then the file is closed.
  void Finish(std::uint64_t frames);
  // Writes what was queued now (the starting data, before the first frame).
  void Flush();
  // Bytes written so far.
  std::uint64_t Size() const { return size_; }

 private:
  int fd_ = -1;
  std::string pending_;
  std::uint64_t size_ = 0;
  bool failed_ = false;
  // bounded
  struct Frame {
    std::uint64_t number;
    std::string lines;
    std::string kept;  // the lines that outlive the frame
  };
  bool bounded_ = false;
  std::uint64_t keep_frames_ = 0;
  KeepAlways keep_always_;
  std::string header_line_;
  std::string preamble_;
  std::string pending_kept_;
  std::deque<Frame> frames_;
  std::string earlier_;  // kept lines of frames no longer held
  std::uint64_t dropped_through_ = 0;
  std::uint64_t last_frame_ = 0;
};

}  // namespace kit::replay
