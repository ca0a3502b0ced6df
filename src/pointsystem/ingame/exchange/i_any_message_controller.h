#pragma once
#include "pointsystem/ingame/exchange/message_type.h"

namespace zorbel {

class IAnyMessageController {
 public:
  virtual ~IAnyMessageController() = default;
  // Publishes the text of `type` on AnyMessagePresenter::ObservableShowMessage.
  virtual void ShowMessage(MessageType type) = 0;
};

}  // namespace zorbel
