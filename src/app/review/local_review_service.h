#pragma once
// The platform's in-app store review on the desktop: a request for review
// information answers at once; launching the flow records the request in
// "review_requests.jsonl" of the data folder (one line with the time) and
// the console, and ends. Whether a real store shows a prompt is its own.
#include <functional>
#include <string>

namespace zorbel {

class LocalReviewService {
 public:
  static constexpr const char* kFileName = "review_requests.jsonl";
  explicit LocalReviewService(std::string dataDir) : _dataDir(std::move(dataDir)) {}

  // `done(error)`: empty when the information is there.
  void RequestReviewFlow(std::function<void(const std::string& error)> done);
  void LaunchReviewFlow(std::function<void()> done);
  int Launched() const { return _launched; }

 private:
  std::string _dataDir;
  int _launched = 0;
};

}  // namespace zorbel
