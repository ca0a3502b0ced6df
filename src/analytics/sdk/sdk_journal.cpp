#include "analytics/sdk/sdk_journal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "kit/log/log.h"
#include "kit/platform/data_file.h"

namespace zorbel {
namespace {

// UTC with milliseconds, "2026-12-24T13:43:08.123Z".
std::string Timestamp() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  // The remainder is the part below a second: 1500 ms since the epoch gives 500.
  long ms = static_cast<long>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  return text;
}

}  // namespace

void SdkJournal::Record(const std::string& sdk, const std::string& call, nlohmann::ordered_json values) {
  const std::string shown = values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  kit::log::Debug("[%s] %s %s", sdk.c_str(), call.c_str(), kit::log::Excerpt(shown, 400).c_str());
  if (!_path.empty()) {
    nlohmann::ordered_json line = {{"time", Timestamp()}, {"sdk", sdk}, {"call", call}, {"values", values}};
    if (!AppendLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n')) {
      kit::log::Warning("analytics: cannot append to %s", _path.c_str());
    }
  }
  _entries.push_back({sdk, call, std::move(values)});
  while (_entries.size() > _maxEntries) _entries.pop_front();
}

void SdkJournal::SetLimits(std::size_t maxEntries, std::size_t maxFileBytes) {
  if (maxEntries > 0) _maxEntries = maxEntries;
  if (maxFileBytes > 0) _maxFileBytes = maxFileBytes;
  while (_entries.size() > _maxEntries) _entries.pop_front();
}

bool SdkJournal::OpenFile() {
  // A regular file of the player's alone, opened without blocking or
  // following a link; anything else in its place is moved aside.
  std::string error;
  int fd = kit::DataFile::OpenAppend(_path, &error);
  if (fd < 0) {
    kit::log::Warning("analytics: %s", error.c_str());
    return false;
  }
  struct stat st {};
  _fileBytes = ::fstat(fd, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
  _file = ::fdopen(fd, "a");
  if (!_file) {
    ::close(fd);
    return false;
  }
  return true;
}

bool SdkJournal::AppendLine(const std::string& text) {
  if (!_file && !OpenFile()) return false;
  if (_fileBytes > 0 && _fileBytes + text.size() > _maxFileBytes) {
    Rotate();
    if (!_file && !OpenFile()) return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), _file) == text.size();
  ok = std::fflush(_file) == 0 && ok;
  if (!ok) {
    CloseFile();  // opened again at the next line
    return false;
  }
  _fileBytes += text.size();
  return true;
}

void SdkJournal::Rotate() {
  CloseFile();
  const std::string older = _path + kRotatedSuffix;
  // rename() replaces the older file in one step; should it fail, the lines
  // go on in the present file rather than be lost.
  if (std::rename(_path.c_str(), older.c_str()) != 0) {
    kit::log::Warning("analytics: cannot rotate %s", _path.c_str());
    if (OpenFile()) _fileBytes = 0;  // tried again after another limit's worth
  }
}

void SdkJournal::CloseFile() {
  if (_file) std::fclose(_file);
  _file = nullptr;
}

SdkJournal& SdkJournal::Main() {
  static SdkJournal journal;
  return journal;
}

}  // namespace zorbel
