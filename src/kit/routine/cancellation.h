#pragma once
// Cancellation tokens: a source owns the flag, tokens observe it. A wait given
// a token ends early when the source is cancelled (the await then yields false).
#include <memory>
#include <utility>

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

// A source that cancels itself when destroyed. An object whose callbacks may
// arrive after it has gone (downloads, requests) holds one and wraps each
// callback with Guard: the wrapped callback does nothing once the object ends.
class ScopedCancellation {
 public:
  ScopedCancellation() = default;
  ~ScopedCancellation() { source_.Cancel(); }
  ScopedCancellation(const ScopedCancellation&) = delete;
  ScopedCancellation& operator=(const ScopedCancellation&) = delete;

  CancellationToken Token() const { return source_.Token(); }
  void Cancel() { source_.Cancel(); }
  bool IsCancelled() const { return source_.IsCancelled(); }

  template <class F>
  auto Guard(F f) const {
    return [token = Token(), f = std::move(f)](auto&&... args) mutable {
      if (!token.IsCancelled()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  CancellationSource source_;
};

}  // namespace kit
