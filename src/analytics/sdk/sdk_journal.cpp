#include "analytics/sdk/sdk_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "kit/log/log.h"

namespace zorbel {
namespace {

// UTC with milliseconds, "2026-12-24T13:43:08.123Z".
std::string Timestamp() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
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
}

bool SdkJournal::AppendLine(const std::string& text) {
  if (!_file) {
    // The player's alone, like the rest of the data folder.
    int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    _file = ::fdopen(fd, "a");
    if (!_file) {
      ::close(fd);
      return false;
    }
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), _file) == text.size();
  ok = std::fflush(_file) == 0 && ok;
  if (!ok) CloseFile();  // opened again at the next line
  return ok;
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
