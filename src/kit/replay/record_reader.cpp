/*
 * Rebuilds a recorded run from its lines, refusing a damaged one but accepting one that merely
 * stops early. ParseRecord checks the header, then decodes each line and hands it to TakeLine.
 * Records wait in `open` until a frame mark claims them as that frame's, or a gap mark files them
 * as what came before the frames kept. What is still waiting when the bytes run out belongs to an
 * unfinished frame and is left out, with a note in `cut`.
 */
#include "kit/replay/record_reader.h"

#include "kit/platform/data_file.h"
#include "kit/replay/record_format.h"

namespace kit::replay {
namespace {

// The header is plain JSON without a checksum, so it does not go through DecodeRecordLine. The
// record takes it only once its format and version have passed.
bool ReadHeader(const std::string& line, Record& record, std::string* error) {
  nlohmann::json header = nlohmann::json::parse(line, nullptr, false);
  if (header.is_discarded() || !header.is_object() || header.value("format", "") != kFormatName) {
    *error = "not a Zorbel record (its first line is not a record header)";
    return false;
  }
  auto version = header.find("version");
  if (version == header.end() || !version->is_number_integer() || version->get<int>() < 1) {
    *error = "the record header has no format version";
    return false;
  }
  if (version->get<int>() > kFormatVersion) {
    *error = "the record is of format version " + std::to_string(version->get<int>()) +
             ", newer than this build reads (" + std::to_string(kFormatVersion) + ")";
    return false;
  }
  record.header = std::move(header);
  return true;
}

// Takes one whole line; false with the reason when the record is unusable.
bool TakeLine(const nlohmann::json& r, Record& record, std::vector<nlohmann::json>& open, double fixed_seconds,
              std::size_t line_number, std::string* error) {
  const std::string type = r["t"].get<std::string>();
  if (record.ended) {
    *error = "line " + std::to_string(line_number) + " follows the end mark";
    return false;
  }
  if (type == "end") {
    record.ended = true;
    return true;
  }
  if (type == "gap") {
    // A gap is taken only before any frame and only once: after the first, first_frame is already
    // above 1.
    if (!record.frames.empty() || record.first_frame > 1 || !r.contains("through") ||
        !r["through"].is_number_unsigned()) {
      *error = "line " + std::to_string(line_number) + ": a gap mark after the first frame";
      return false;
    }
    // The leading "d" records are the starting data; what follows them is kept from the dropped
    // frames.
    auto first = open.begin();
    while (first != open.end() && first->value("t", "") == "d") ++first;
    record.preamble.assign(open.begin(), first);
    record.earlier.assign(first, open.end());
    // With "through" 120, first_frame becomes 121 and LastFrame() gives 120 while no frame is
    // held, so the next mark must carry 121.
    record.first_frame = r["through"].get<std::uint64_t>() + 1;
    open.clear();
    return true;
  }
  if (type != "f") {
    open.push_back(r);
    return true;
  }
  // Frame numbers must run without holes or repeats, which keeps frames[i].number equal to
  // first_frame + i.
  std::uint64_t expected = record.LastFrame() + 1;
  if (!r.contains("n") || !r["n"].is_number_unsigned() || r["n"].get<std::uint64_t>() != expected) {
    *error = "line " + std::to_string(line_number) + ": frame mark out of order (expected frame " +
             std::to_string(expected) + ")";
    return false;
  }
  RecordedFrame frame;
  frame.number = expected;
  // The mark carries "dt" only when the frame's length differed from the fixed step, so the caller
  // must pass the step the run was recorded with.
  frame.real_seconds = r.contains("dt") && r["dt"].is_number() ? r["dt"].get<double>() : fixed_seconds;
  // Only a first frame numbered 1 is split; after a gap mark the starting data has been filed
  // already.
  if (expected == 1 && record.preamble.empty()) {
    // The records before the first frame's input are the starting data.
    auto first = open.begin();
    while (first != open.end() && first->value("t", "") == "d") ++first;
    record.preamble.assign(open.begin(), first);
    frame.records.assign(first, open.end());
  } else {
    frame.records = std::move(open);
  }
  // `open` may have been moved from; clearing it makes it certainly empty for the next frame.
  open.clear();
  record.frames.push_back(std::move(frame));
  return true;
}

}  // namespace

// Returns a record, possibly with `cut` set, or nullopt with `error` set. Bytes that run out are
// no error, while a whole line that fails its checks is.
std::optional<Record> ParseRecord(const std::string& bytes, double fixed_seconds, std::string* error) {
  Record record;
  std::size_t end = bytes.find('\n');
  if (end == std::string::npos) {
    *error = bytes.empty() ? "the file is empty" : "not a Zorbel record (it has no header line)";
    return std::nullopt;
  }
  if (!ReadHeader(bytes.substr(0, end), record, error)) return std::nullopt;
  std::vector<nlohmann::json> open;  // records of the frame not yet marked
  std::size_t line_number = 1;
  std::size_t start = end + 1;
  while (start < bytes.size()) {
    ++line_number;
    end = bytes.find('\n', start);
    // A line without its newline was not written to its end, so it is not decoded, and the frames
    // before it stay usable.
    if (end == std::string::npos) {
      record.cut = "its last line (line " + std::to_string(line_number) + ") is cut off";
      break;
    }
    std::string why;
    auto r = DecodeRecordLine(std::string_view(bytes).substr(start, end - start), &why);
    if (!r) {
      *error = "line " + std::to_string(line_number) + " (byte " + std::to_string(start) + "): " + why;
      return std::nullopt;
    }
    if (!TakeLine(*r, record, open, fixed_seconds, line_number, error)) return std::nullopt;
    start = end + 1;
  }
  if (!record.ended && record.cut.empty()) record.cut = "it has no end mark (the recording process did not end)";
  // Added to the reason already in `cut`, which is set by now for a record that did not end.
  if (!record.ended && !open.empty()) record.cut += "; the records of frame " +
                                                   std::to_string(record.LastFrame() + 1) + " are incomplete";
  return record;
}

std::optional<Record> ReadRecord(const std::filesystem::path& file, double fixed_seconds, std::string* error) {
  DataFileRead read = DataFile::Read(file, kMaxRecordBytes);
  // A missing file gets its own short message; other failures pass on the reason from the read.
  if (read.status == DataFileStatus::Missing) {
    *error = "no such file";
    return std::nullopt;
  }
  if (read.status != DataFileStatus::Read) {
    *error = read.error;
    return std::nullopt;
  }
  return ParseRecord(read.bytes, fixed_seconds, error);
}

}  // namespace kit::replay
