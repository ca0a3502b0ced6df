#pragma once
// Cancellation tokens: a source owns the flag, tokens observe it. A wait given
// a token ends early when the source is cancelled (the await then yields false).
#include <memory>

namespace kit {

class CancellationToken {
 public:
  CancellationToken() = default;  // never cancelled
  bool IsCancelled() const { return flag_ && *flag_; }
  bool CanBeCancelled() const { return static_cast<bool>(flag_); }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
  std::shared_ptr<const bool> flag_;
};

class CancellationSource {
 public:
  CancellationSource() : flag_(std::make_shared<bool>(false)) {}
  CancellationToken Token() const { return CancellationToken(flag_); }
  void Cancel() { *flag_ = true; }
  bool IsCancelled() const { return *flag_; }

 private:
  std::shared_ptr<bool> flag_;
};

}  // namespace kit
