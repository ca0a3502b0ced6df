/*
 * Turns a message type into banner text and publishes it to those subscribed to the observable.
 */
#pragma once
// Texts for the message banner.
#include <string>

#include "kit/stream/subject.h"
#include "pointsystem/ingame/exchange/message_type.h"

namespace zorbel {

class AnyMessagePresenter {
 public:
  static std::string TextOf(MessageType type) {
    switch (type) {
      case MessageType::CopyGiftCode:
        return "ギフトコードをコピーしました";
    }
    // Reached for a value without a case; ShowMessage still publishes the empty text.
    return "";
  }
  void ShowMessage(MessageType type) { _showMessage.OnNext(TextOf(type)); }
  const kit::Observable<std::string>& ObservableShowMessage() const { return _showMessage; }

 private:
  kit::Subject<std::string> _showMessage;
};

}  // namespace zorbel
