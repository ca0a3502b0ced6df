#pragma once
// Reads a record (record_format.h) whole: its header, the records before
// the first frame (the data folder's files) and every whole frame. A tail
// cut off mid-frame is left out and said so; a damaged line, a file that is
// not a record or one of a newer format is refused with the reason.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kit::replay {

struct RecordedFrame {
  std::uint64_t number = 0;
  double real_seconds = 0;  // the frame's length
  std::vector<nlohmann::json> records;  // in the order they were made, without the mark
};

struct Record {
  nlohmann::json header;
  std::vector<nlohmann::json> preamble;  // before the first frame
  std::vector<RecordedFrame> frames;     // frames[i].number == first_frame + i
  // A bounded record (a bug report) holds only its last frames: the first
  // one it holds, and the point-service traffic of the frames before it.
  std::uint64_t first_frame = 1;
  std::vector<nlohmann::json> earlier;
  bool ended = false;                    // the run ended cleanly (end mark)
  // Why the record stops where it does when it did not end cleanly.
  std::string cut;

  std::uint64_t LastFrame() const { return frames.empty() ? first_frame - 1 : frames.back().number; }
  bool Partial() const { return first_frame > 1; }
};

// The largest record read (512 MiB).
inline constexpr std::size_t kMaxRecordBytes = std::size_t{512} << 20;

std::optional<Record> ReadRecord(const std::filesystem::path& file, double fixed_seconds, std::string* error);
std::optional<Record> ParseRecord(const std::string& bytes, double fixed_seconds, std::string* error);

}  // namespace kit::replay
