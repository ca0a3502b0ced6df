/*
 * Fills one row from a server result and copies its code on a tap.
 */
#include "pointsystem/ingame/view/points/gift_code_view.h"

#include "kit/platform/platform.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

void GiftCodeView::Set(const Qz::PointSystem::ExchangeCode::ExchangeCodeResult& result) {
  // Kept apart from the label, so copying does not depend on `codeText` being set.
  _code = result.exchange_code;
  if (dateText) dateText->text = result.exchange_date;
  if (pointText) pointText->text = result.exchange_name;
  if (codeText) codeText->text = result.exchange_code;
}

void GiftCodeView::TapCopyButton() {
  _platform.SetClipboardText(_code);
  _message.ShowMessage(MessageType::CopyGiftCode);
}

}  // namespace zorbel
