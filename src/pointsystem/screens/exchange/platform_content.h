#pragma once
// One gift platform's panel: its item's name and an exchange button that
// emits the item last set on each tap (enabled or not). At a balance of 0
// the button looks disabled, takes no tap, and the panel says so.
#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"
#include "pointsystem/screens/exchange/exchange_info_dto.h"

namespace kit {
class Button;
class UiText;
}  // namespace kit

namespace zorbel::screens {

class PlatformContent : public kit::Component {
 public:
  PlatformContent(kit::UiText* title, kit::Button* exchangeButton, kit::UiText* state)
      : _title(title), _exchangeButton(exchangeButton), _state(state) {}
  void Awake() override;
  void SetInfo(const ExchangeInfoDto& info);
  // With the balance shown: the button works only with some points.
  void SetInfo(const ExchangeInfoDto& info, int currentPoint);
  const ExchangeInfoDto& Info() const { return _info; }
  kit::UiText* Title() const { return _title; }
  const kit::Observable<ExchangeInfoDto>& OnExchangeClick() const { return _onExchangeClick; }

 private:
  ExchangeInfoDto _info;
  kit::UiText* _title;
  kit::Button* _exchangeButton;
  kit::UiText* _state;  // face value and stock; may be null
  kit::Subject<ExchangeInfoDto> _onExchangeClick;
  kit::Subscription _click;
};

}  // namespace zorbel::screens
