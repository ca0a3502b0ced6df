#pragma once
// A reactive value: a new subscriber receives the current value at once, then
// every change. Setting an equal value notifies nobody.
#include "kit/stream/subject.h"

namespace kit {

template <class T>
class ReactiveProperty : public Observable<T> {
 public:
  using Handler = typename Observable<T>::Handler;

  ReactiveProperty() = default;
  explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}

  const T& Value() const { return value_; }
  void SetValue(T v) {
    if (v == value_) return;
    value_ = std::move(v);
    changes_.OnNext(value_);
  }
  // Notifies even when the value is unchanged.
  void SetValueAndForceNotify(T v) {
    value_ = std::move(v);
    changes_.OnNext(value_);
  }

  [[nodiscard]] Subscription Subscribe(Handler handler) const override {
    handler(value_);
    return changes_.Subscribe(std::move(handler));
  }

 private:
  T value_{};
  Subject<T> changes_;
};

}  // namespace kit
