#pragma once
// Shows how an exchange ended: the success popup with the gift code handed
// out, or the failure popup when the server refused it (an empty answer).
// The success popup's copy button puts the code on the clipboard.
#include <string>

#include "kit/scene/component.h"
#include "kit/stream/subscription.h"
#include "pointsystem/ingame/exchange/exchange_complete_presenter.h"
#include "pointsystem/ingame/exchange/i_any_message_controller.h"

namespace kit {
class Platform;
class UiText;
}  // namespace kit

namespace zorbel {

class BasePopupView;

class ExchangePopupCheckView : public kit::Component {
 public:
  BasePopupView* successPopup = nullptr;
  BasePopupView* failurePopup = nullptr;
  kit::UiText* codeText = nullptr;  // in the success popup

  // All three must outlive the view.
  ExchangePopupCheckView(const ExchangeCompletePresenter& presenter, IAnyMessageController& message,
                         kit::Platform& platform)
      : _presenter(presenter), _message(message), _platform(platform) {}

  void Start() override;
  void CopyCode();

  // The codes of the last success, one a line.
  const std::string& Code() const { return _code; }

 private:
  void OnSuccess(const ExchangeCompletePresenter::Results& results);

  const ExchangeCompletePresenter& _presenter;
  IAnyMessageController& _message;
  kit::Platform& _platform;
  kit::Subscription _subscription;
  std::string _code;
};

}  // namespace zorbel
