#pragma once
// Subject<T>: publishes each OnNext value to the handlers subscribed at that
// moment, in subscription order. Handlers may subscribe or unsubscribe (also
// themselves) while a value is being delivered.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/stream/observable.h"

namespace kit {

template <class T>
class Subject : public Observable<T> {
 public:
  using Handler = typename Observable<T>::Handler;

  Subject() : state_(std::make_shared<State>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) const override {
    std::uint64_t id = state_->next_id++;
    state_->slots.push_back({id, std::make_shared<Handler>(std::move(handler))});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) s->Remove(id);
    });
  }

  void OnNext(const T& value) {
    // Deliver to a snapshot so changes during delivery are safe.
    auto snapshot = state_->slots;
    for (auto& slot : snapshot) {
      if (state_->Has(slot.id)) (*slot.handler)(value);
    }
  }

  std::size_t ObserverCount() const { return state_->slots.size(); }

 private:
  struct Slot {
    std::uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::vector<Slot> slots;
    std::uint64_t next_id = 1;
    void Remove(std::uint64_t id) {
      slots.erase(std::remove_if(slots.begin(), slots.end(), [id](const Slot& s) { return s.id == id; }), slots.end());
    }
    bool Has(std::uint64_t id) const {
      return std::any_of(slots.begin(), slots.end(), [id](const Slot& s) { return s.id == id; });
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace kit
