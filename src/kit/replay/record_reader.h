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
  std::vector<RecordedFrame> frames;     // frames[i].number == i + 1
  bool ended = false;                    // the run ended cleanly (end mark)
  // Why the record stops where it does when it did not end cleanly.
  std::string cut;

  std::uint64_t LastFrame() const { return frames.empty() ? 0 : frames.back().number; }
};

// The largest record read (512 MiB).
inline constexpr std::size_t kMaxRecordBytes = std::size_t{512} << 20;

std::optional<Record> ReadRecord(const std::filesystem::path& file, double fixed_seconds, std::string* error);
std::optional<Record> ParseRecord(const std::string& bytes, double fixed_seconds, std::string* error);

}  // namespace kit::replay
