#include "pointsystem/ingame/view/slot_count_badge.h"

#include "kit/scene/game_object.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/view/i_slot_entry.h"

namespace zorbel {

// Listening starts with the component, not with its first frame: the
// badge sits in a list that is inactive while its popup is hidden.
void SlotCountBadge::Awake() {
  if (_slot) _subscription = _slot->ObservableChangedCount().Subscribe([this](const int&) { Refresh(); });
  Refresh();
}

void SlotCountBadge::Start() { Refresh(); }

int SlotCountBadge::Count() const { return _slot ? _slot->GetBadgeSlotCount() : 0; }

void SlotCountBadge::Refresh() {
  const int count = Count();
  const float scale = count > 0 ? 1.0f : 0.0f;
  transform().localScale = {scale, scale, scale};
  if (_text) _text->text = std::to_string(count);
}

}  // namespace zorbel
