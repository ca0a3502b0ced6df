/*
 * Listens to the slot manager to fill and show the prize popup, and tells the manager when the
 * popup has been closed.
 */
#include "slot/slot_result_popup.h"

#include <string>

#include "kit/ui/ui_text.h"
#include "slot/lottery_point.h"
#include "slot/slot_manager.h"
#include "ui/base_popup_view.h"

namespace zorbel {

void SlotResultPopup::Awake() {
  _subscriptions += slotManager.OnSetLotteryResult().Subscribe([this](const LotteryResult& r) {
    // A miss leaves the text of the last prize in place.
    if (r == LotteryResult::NoPrize || !resultText) return;
    resultText->text = std::to_string(LotteryPoint::GetPoint(r)) + "pt獲得";
  });
  _subscriptions += slotManager.OnChangedPhase().Subscribe([this](const SlotPhase& phase) {
    if (phase == SlotPhase::ShowResultPopup) {
      _closing = false;
      popup.Show();
    }
  });
}

void SlotResultPopup::Close() {
  // A second press during the 0.25 s hide is dropped, so ClosedPopup is called once per showing;
  // the next ShowResultPopup phase clears the flag.
  if (_closing || !popup.IsShown()) return;
  _closing = true;
  popup.Hide([this] { slotManager.ClosedPopup(); }, kHideSeconds);
}

}  // namespace zorbel
