#pragma once
// What the outside SDKs of this build were told: each call is one JSON line
// {"time","sdk","call","values"} in analytics.jsonl of the data folder and
// one console line, so that a developer sees what a real SDK would have
// received. Without a file (tests, before the data folder is known) only
// the lines in memory and the console lines remain.
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zorbel {

class SdkJournal {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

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
  // Every entry of this run, oldest first.
  const std::vector<Entry>& Entries() const { return _entries; }
  void Clear() { _entries.clear(); }

  // The journal of the run.
  static SdkJournal& Main();

 private:
  void CloseFile();
  bool AppendLine(const std::string& text);

  std::string _path;
  std::FILE* _file = nullptr;
  std::vector<Entry> _entries;
};

}  // namespace zorbel
