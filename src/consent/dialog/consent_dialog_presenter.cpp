#include "consent/dialog/consent_dialog_presenter.h"

#include "kit/log/log.h"

namespace zorbel {

kit::Task<bool> ConsentDialogPresenter::ShowDialog(std::string text, std::string developerText) {
  IDialog* dialog = _template ? _template() : nullptr;
  if (!dialog) {
    // Without a dialog nobody can agree: the answer is no.
    kit::log::Error("consent: no consent dialog to show");
    co_return false;
  }
  dialog->SetText(text, developerText);
  co_return co_await dialog->WaitConsent();
}

}  // namespace zorbel
