#pragma once
// Writes a record as the run goes: the header at once, then each frame's
// records in one write when the frame ends, so that a process killed at any
// moment leaves a file that reads up to its last whole frame.
#include <cstdint>
#include <filesystem>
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
  bool IsOpen() const { return fd_ >= 0; }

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
};

}  // namespace kit::replay
