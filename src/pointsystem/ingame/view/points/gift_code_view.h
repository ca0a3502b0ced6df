#pragma once
// One row of the gift-code list: the exchange date, the brand and the code.
// Tapping the code's box copies the code and shows the "copied" message.
#include <string>

#include "kit/scene/component.h"
#include "pointsystem/client/exchange/exchange_code.h"
#include "pointsystem/ingame/exchange/i_any_message_controller.h"

namespace kit {
class Platform;
class UiText;
}  // namespace kit

namespace zorbel {

class GiftCodeView : public kit::Component {
 public:
  // Parts of the row, set by its builder.
  kit::UiText* dateText = nullptr;
  kit::UiText* pointText = nullptr;  // the brand's name
  kit::UiText* codeText = nullptr;

  // Both must outlive the row.
  GiftCodeView(IAnyMessageController& message, kit::Platform& platform) : _message(message), _platform(platform) {}

  void Set(const Qz::PointSystem::ExchangeCode::ExchangeCodeResult& result);
  void TapCopyButton();
  const std::string& Code() const { return _code; }

 private:
  IAnyMessageController& _message;
  kit::Platform& _platform;
  std::string _code;
};

}  // namespace zorbel
