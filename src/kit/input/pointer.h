#pragma once
// The one primary pointer of the game: the mouse on a desktop, the first
// finger on a touch screen, or events injected by the automation channel.
//
// Events are queued as they arrive and taken by NextFrame(), once per frame.
// Rule: a frame applies queued events in order up to and including the
// first press or release, so at most one state change happens per frame and
// a down and an up that arrive in the same frame are seen on two successive
// frames (WentDown() on the first, WentUp() on the second); nothing is lost.
// Moves queued before that change are applied in the same frame; the rest
// wait for the next. A down while already held counts as a move; an up while
// not held only moves the position.
//
// Positions are window pixels, origin at the top-left, y down.
#include <cstddef>
#include <deque>
#include <functional>

#include "kit/math/vec.h"

namespace kit {

enum class PointerAction { Down, Move, Up };

class Pointer {
 public:
  // Queues an event for the next frame. Used by the window for SDL events and
  // by the automation channel for injected ones; both go through one queue.
  void Inject(PointerAction action, Vec2 position);
  // Sees every event as it is queued (a recording keeps them); empty: none.
  using InjectObserver = std::function<void(PointerAction action, Vec2 position)>;
  void SetInjectObserver(InjectObserver observer) { observer_ = std::move(observer); }
  // Starts a frame: clears this frame's edges and applies queued events by
  // the rule above.
  void NextFrame();

  bool WentDown() const { return went_down_; }  // pressed this frame
  bool IsHeld() const { return held_; }         // pressed now (also on the WentDown frame)
  bool WentUp() const { return went_up_; }      // released this frame
  Vec2 Position() const { return position_; }   // last known position
  std::size_t PendingEvents() const { return queue_.size(); }

 private:
  struct Event {
    PointerAction action;
    Vec2 position;
  };
  // Applies one event; returns true when it changed the pressed state.
  bool Apply(const Event& event);

  std::deque<Event> queue_;
  InjectObserver observer_;
  Vec2 position_;
  bool held_ = false;
  bool went_down_ = false;
  bool went_up_ = false;
};

}  // namespace kit
