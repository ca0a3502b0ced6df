/*
 * Queues pointer events as they arrive and plays them into the held state and the edge flags, at
 * most one press or release per NextFrame.
 */
#include "kit/input/pointer.h"

namespace kit {

void Pointer::Inject(PointerAction action, Vec2 position) {
  if (observer_) observer_(action, position);
  queue_.push_back({action, position});
}

void Pointer::NextFrame() {
  went_down_ = false;
  went_up_ = false;
  while (!queue_.empty()) {
    Event event = queue_.front();
    queue_.pop_front();
    if (Apply(event)) break;  // one press or release per frame
  }
}

bool Pointer::Apply(const Event& event) {
  position_ = event.position;
  switch (event.action) {
    case PointerAction::Move:
      return false;
    case PointerAction::Down:
      // A repeated down returns false, so NextFrame goes on to the next event without raising a
      // second edge.
      if (held_) return false;
      held_ = true;
      went_down_ = true;
      return true;
    case PointerAction::Up:
      if (!held_) return false;
      held_ = false;
      went_up_ = true;
      return true;
  }
  return false;
}

}  // namespace kit
