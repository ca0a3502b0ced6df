#pragma once
// The subscribing side of a stream. Owners keep the Subject private and hand
// out `Observable<T>&`, so only the owner publishes.
#include <functional>
#include <memory>

#include "kit/stream/subscription.h"

namespace kit {

template <class T>
class Observable {
 public:
  using Handler = std::function<void(const T&)>;
  virtual ~Observable() = default;
  [[nodiscard]] virtual Subscription Subscribe(Handler handler) const = 0;
};

// Only values for which `predicate` holds reach `handler`.
template <class T, class Pred>
[[nodiscard]] Subscription SubscribeFiltered(const Observable<T>& source, Pred predicate,
                                             typename Observable<T>::Handler handler) {
  return source.Subscribe([predicate = std::move(predicate), handler = std::move(handler)](const T& v) {
    if (predicate(v)) handler(v);
  });
}

// Only the first value reaches `handler`; the subscription then ends itself.
template <class T>
[[nodiscard]] Subscription SubscribeOnce(const Observable<T>& source, typename Observable<T>::Handler handler) {
  auto sub = std::make_shared<Subscription>();
  auto fired = std::make_shared<bool>(false);
  *sub = source.Subscribe([handler = std::move(handler), fired, weak = std::weak_ptr<Subscription>(sub)](const T& v) {
    if (*fired) return;
    *fired = true;
    handler(v);
    if (auto s = weak.lock()) s->Dispose();
  });
  if (*fired) sub->Dispose();
  return Subscription([sub] { sub->Dispose(); });
}

// A filtered view of another stream, itself observable (for chaining).
template <class T>
class FilteredObservable : public Observable<T> {
 public:
  FilteredObservable(const Observable<T>& source, std::function<bool(const T&)> pred)
      : source_(&source), pred_(std::move(pred)) {}
  [[nodiscard]] Subscription Subscribe(typename Observable<T>::Handler handler) const override {
    return SubscribeFiltered(*source_, pred_, std::move(handler));
  }

 private:
  const Observable<T>* source_;
  std::function<bool(const T&)> pred_;
};

template <class T>
FilteredObservable<T> Filter(const Observable<T>& source, std::function<bool(const T&)> pred) {
  return FilteredObservable<T>(source, std::move(pred));
}

}  // namespace kit
