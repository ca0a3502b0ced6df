#pragma once
// What the outside SDKs of this build were told: each call is one JSON line
// {"time","sdk","call","values"} in analytics.jsonl of the data folder and
// one console line, so that a developer sees what a real SDK would have
// received. Without a file (tests, before the data folder is known) only
// the lines in memory and the console lines remain.
//
// Both are bounded, as a run may last for hours (a line for every ball
// made): memory keeps the latest kMaxEntries entries; the file is rotated
// when the next line would take it past kMaxFileBytes (analytics.jsonl
// becomes analytics.jsonl.1, replacing the one before), so the folder holds
// at most about twice that.
#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>

#include <nlohmann/json.hpp>

namespace zorbel {

class SdkJournal {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kRotatedSuffix = ".1";
  // About 200 KB of entries: the last minutes of play, all a test or a
  // look at the state needs.
  static constexpr std::size_t kMaxEntries = 1000;
  // About 5,000 lines (a line is 150 to 250 bytes): the last hours of play
  // in two files of at most 1 MiB, next to nothing on a phone.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  struct Entry {
    std::string sdk;
    std::string call;
    nlohmann::ordered_json values;
  };

  SdkJournal() = default;
  SdkJournal(const SdkJournal&) = delete;
  SdkJournal& operator=(const SdkJournal&) = delete;
  ~SdkJournal() { CloseFile(); }

  // Appends to `path` from now on; "" writes no file. The file is opened at
  // the first line and kept open; every line is flushed as it is written.
  void Open(std::string path) {
    CloseFile();
    _path = std::move(path);
  }
  void Record(const std::string& sdk, const std::string& call,
              nlohmann::ordered_json values = nlohmann::ordered_json::object());
  // The latest entries of this run (at most the limit), oldest first.
  const std::deque<Entry>& Entries() const { return _entries; }
  void Clear() { _entries.clear(); }
  // Other bounds than the defaults (tests); 0 keeps the present one.
  void SetLimits(std::size_t maxEntries, std::size_t maxFileBytes);

  // The journal of the run.
  static SdkJournal& Main();

 private:
  void CloseFile();
  bool OpenFile();
  bool AppendLine(const std::string& text);
  void Rotate();

  std::string _path;
  std::FILE* _file = nullptr;
  std::size_t _fileBytes = 0;  // the open file's size
  std::size_t _maxEntries = kMaxEntries;
  std::size_t _maxFileBytes = kMaxFileBytes;
  std::deque<Entry> _entries;
};

}  // namespace zorbel
