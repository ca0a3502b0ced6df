#pragma once
// The slot entry's badge: the slot's chances left, hidden (scale 0) at 0 or
// below. Refreshed when it starts and whenever the slot's count changes,
// also while it is inactive.
// Without a slot it stays hidden.
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class UiText;
}

namespace zorbel {

class ISlotEntry;

class SlotCountBadge : public kit::Component {
 public:
  // `slot` (may be null) must outlive the badge; `text` is in its tree.
  SlotCountBadge(const ISlotEntry* slot, kit::UiText* text) : _slot(slot), _text(text) {}
  void Awake() override;
  void Start() override;
  void Refresh();
  int Count() const;

 private:
  const ISlotEntry* _slot;
  kit::UiText* _text;
  kit::Subscription _subscription;
};

}  // namespace zorbel
