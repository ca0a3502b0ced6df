#pragma once
// The short message banner ("ギフトコードをコピーしました" and the like). On
// each message it takes the text, drops into view over 0.3 s, stays 2 s and
// goes back up over 0.3 s. A tap sends it back up at once.
//
// The banner hangs from the top edge of its canvas; positions are its
// anchored y in canvas units, y down: 66 below the top edge when shown, 200
// above it (out of sight) when hidden. The moves count real time.
#include <string>

#include "kit/stream/subscription.h"
#include "kit/tween/tween_manager.h"
#include "pointsystem/ingame/exchange/any_message_presenter.h"
#include "ui/button_origin.h"

namespace kit {
class UiText;
}

namespace zorbel {

class AnyMessageView : public ButtonOrigin {
 public:
  float anchoredShowY = 66;
  float anchoredHideY = -200;
  float moveTime = 0.3f;     // seconds
  float showingTime = 2.0f;  // seconds

  // `presenter` must outlive the view; `messageText` is a part of its object.
  AnyMessageView(const AnyMessagePresenter& presenter, kit::UiText* messageText)
      : _presenter(presenter), _messageText(messageText) {}

  void Init() override;
  void OnClick() override;
  void ShowMessage(const std::string& text);

 private:
  kit::TweenHandle MoveTo(float y);

  const AnyMessagePresenter& _presenter;
  kit::UiText* _messageText;
  kit::Subscription _messageSubscription;
};

}  // namespace zorbel
