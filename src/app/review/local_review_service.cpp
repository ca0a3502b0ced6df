/*
 * Plays the store review locally: a request succeeds immediately, and each launch is counted,
 * logged and, if a data folder is set, appended as one JSON line, with both callbacks run before
 * their call returns.
 */
#include "app/review/local_review_service.h"

#include <chrono>
#include <fstream>

#include "kit/log/log.h"
#include "kit/platform/data_folder.h"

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
    kit::DataFolder::CreatePrivate(_dataDir + kFileName);
    std::ofstream out(_dataDir + kFileName, std::ios::app);
    out << "{\"time\":" << now << ",\"call\":\"launch_review_flow\"}\n";
    // A failed write gives just a warning; the caller's flow still ends normally.
    if (!out) kit::log::Warning("review: cannot write %s%s", _dataDir.c_str(), kFileName);
  }
  if (done) done();
}

}  // namespace zorbel
