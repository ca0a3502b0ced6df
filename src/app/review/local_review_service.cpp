/*
 * Stands in for a store's review flow: both steps call back before they return, and a launch is
 * counted, logged and, when a data folder is set, appended to a file as one JSON line.
 */
#include "app/review/local_review_service.h"

#include <chrono>
#include <string>

#include "kit/log/log.h"
#include "kit/platform/data_file.h"

namespace zorbel {

void LocalReviewService::RequestReviewFlow(std::function<void(const std::string&)> done) {
  if (done) done("");
}

void LocalReviewService::LaunchReviewFlow(std::function<void()> done) {
  ++_launched;
  kit::log::Info("review: the store review flow was launched");
  if (!_dataDir.empty()) {
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string line = "{\"time\":" + std::to_string(now) + ",\"call\":\"launch_review_flow\"}\n";
    std::string error;
    // The folder must end in a separator, as the file name is appended directly. A failed write is
    // only logged, so `done` still runs.
    if (!kit::DataFile::Append(_dataDir + kFileName, line, &error)) {
      kit::log::Warning("review: cannot write %s%s: %s", _dataDir.c_str(), kFileName, error.c_str());
    }
  }
  if (done) done();
}

}  // namespace zorbel
