/*
 * Keeps the daily grant and the label in step with the play count held in SlotUtil.
 */
#include "slot/slot_counter.h"

#include "kit/ui/ui_text.h"
#include "slot/slot_util.h"

namespace zorbel {

void SlotCounter::Start() { AddDailyChances(); }

void SlotCounter::AddDailyChances() {
  if (!SlotUtil::HasPlayedToday()) {
    SlotUtil::PlayedToday();
    // Added to what is left: 2 plays and 3 daily chances make 5.
    SlotUtil::SetSlotCount(SlotUtil::SlotCount() + _dailyChance);
  }
  ShowLabel();
}

void SlotCounter::AddCount(int add) {
  SlotUtil::SetSlotCount(SlotUtil::SlotCount() + add);
  ShowLabel();
}

void SlotCounter::ShowLabel() {
  if (_label) _label->text = LabelText(SlotUtil::SlotCount(), _inHand);
}

std::string SlotCounter::LabelText(int count, bool playInHand) {
  // Without a play in hand, zero reads 残り0回.
  if (playInHand && count <= 0) return "ラスト1回！";
  return "残り" + std::to_string(count) + "回";
}

}  // namespace zorbel
