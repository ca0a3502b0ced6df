#pragma once
// How the settings popup's "不具合を報告" keeps the record of the run so far
// (its last minutes and its point-service traffic) in the data folder: the
// app shell sets the keeper, the puzzle's button calls it. Main thread only.
#include <functional>
#include <string>
#include <utility>

namespace zorbel {

class BugReportKeeper {
 public:
  // Writes the record; returns the file's path, or "" with nothing kept.
  using Keep = std::function<std::string()>;
  static void Set(Keep keep) { keep_ = std::move(keep); }
  static std::string KeepNow() { return keep_ ? keep_() : std::string(); }

 private:
  inline static Keep keep_;
};

}  // namespace zorbel
