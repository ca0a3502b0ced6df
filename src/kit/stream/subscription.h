#pragma once
// A move-only handle of one subscription: destroying it (or Dispose) ends the
// subscription. Safe to outlive the stream it came from.
#include <functional>
#include <utility>
#include <vector>

namespace kit {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
  Subscription(Subscription&& o) noexcept : dispose_(std::exchange(o.dispose_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Dispose();
      dispose_ = std::exchange(o.dispose_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose() {
    if (auto d = std::exchange(dispose_, nullptr)) d();
  }
  bool Active() const { return static_cast<bool>(dispose_); }

 private:
  std::function<void()> dispose_;
};

// Holds many subscriptions; they end together with the bag.
class SubscriptionBag {
 public:
  void Add(Subscription s) { items_.push_back(std::move(s)); }
  SubscriptionBag& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Clear() { items_.clear(); }
  std::size_t Size() const { return items_.size(); }

 private:
  std::vector<Subscription> items_;
};

struct Unit {
  constexpr bool operator==(const Unit&) const = default;
};

}  // namespace kit
