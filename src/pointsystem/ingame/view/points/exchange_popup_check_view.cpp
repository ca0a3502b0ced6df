/*
 * Turns an exchange's published results into a success or failure popup and keeps the codes for
 * the copy button.
 */
#include "pointsystem/ingame/view/points/exchange_popup_check_view.h"

#include "kit/platform/platform.h"
#include "kit/ui/ui_text.h"
#include "ui/base_popup_view.h"

namespace zorbel {

void ExchangePopupCheckView::Start() {
  _subscription = _presenter.ObservableSuccess().Subscribe(
      [this](const ExchangeCompletePresenter::Results& results) { OnSuccess(results); });
}

void ExchangePopupCheckView::OnSuccess(const ExchangeCompletePresenter::Results& results) {
  if (results.empty()) {
    if (failurePopup) failurePopup->Show();
    return;
  }
  _code.clear();
  for (const auto& result : results) {
    // The break goes in only before a further code: A and B give two lines with none trailing.
    if (!_code.empty()) _code += "\n";
    _code += result.exchange_code;
  }
  if (codeText) codeText->text = _code;
  if (successPopup) successPopup->Show();
}

void ExchangePopupCheckView::CopyCode() {
  // Empty until a first success; a refusal leaves the earlier codes in place.
  if (_code.empty()) return;
  _platform.SetClipboardText(_code);
  _message.ShowMessage(MessageType::CopyGiftCode);
}

}  // namespace zorbel
