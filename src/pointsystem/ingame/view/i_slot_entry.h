#pragma once
// What the mission list and the badges need of the slot mini-game: the
// chances to show on badges, a stream of changes of the slot's count, and
// the way into the slot. A game without a slot passes none: its badges
// count 0 and the list has no slot entry.
#include "kit/stream/observable.h"

namespace zorbel {

class ISlotEntry {
 public:
  virtual ~ISlotEntry() = default;
  // The chances the badges show (today's daily chances while not yet granted).
  virtual int GetBadgeSlotCount() const = 0;
  // Every change of the slot's count (the value is the new count).
  virtual const kit::Observable<int>& ObservableChangedCount() const = 0;
  // Opens the slot over the game.
  virtual void OpenSlot() = 0;
};

}  // namespace zorbel
