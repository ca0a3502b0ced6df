#pragma once
// How long a play stays in each timed phase (game seconds), and the one
// table of them the slot scene uses. A reel stops 0.3 s after its stop phase
// begins and settles 0.5 s later, so with 0.7 s per stop phase the reels
// come to rest 0.7 s apart; the last one is given time to settle before the
// result shows.
#include <vector>

#include "slot/slot_phase.h"

namespace zorbel {

struct SlotPhaseInterval {
  SlotPhase Phase;
  float Interval;
};

inline const std::vector<SlotPhaseInterval>& DefaultSlotPhaseIntervals() {
  static const std::vector<SlotPhaseInterval> intervals{
      {SlotPhase::Standby, 0.4f},                // start pressed: the lever lights up
      {SlotPhase::WaitCameraMoveForward, 0.9f},  // lever pulled: the reels spin up
      {SlotPhase::WaitStop1st, 0.7f},
      {SlotPhase::WaitStop2nd, 0.7f},
      {SlotPhase::WaitStop3rd, 1.0f},
      {SlotPhase::ShowResult, 1.4f},  // the result image
  };
  return intervals;
}

// The interval of the first entry for `phase`; 0 when there is none.
inline float GetSlotPhaseInterval(const std::vector<SlotPhaseInterval>& intervals, SlotPhase phase) {
  for (const SlotPhaseInterval& entry : intervals)
    if (entry.Phase == phase) return entry.Interval;
  return 0;
}

}  // namespace zorbel
