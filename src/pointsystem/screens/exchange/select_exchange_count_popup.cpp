/*
 * Runs the count popup. Initialize binds the buttons, Show stores the item and balance and sets
 * the count to 0, and the button actions work on those values. The count has no field of its own:
 * SetCount writes it to the label and Count reads it back.
 */
#include "pointsystem/screens/exchange/select_exchange_count_popup.h"

#include <cstdlib>

#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"

namespace zorbel::screens {

void SelectExchangeCountPopup::Initialize() {
  auto on = [this](kit::Button* button, void (SelectExchangeCountPopup::*action)()) {
    if (button) _subscriptions += button->OnClick().Subscribe([this, action](const kit::Unit&) { (this->*action)(); });
  };
  on(_parts.plusButton, &SelectExchangeCountPopup::Plus);
  on(_parts.minusButton, &SelectExchangeCountPopup::Minus);
  on(_parts.exChangeButton, &SelectExchangeCountPopup::Exchange);
  on(_parts.closeButton, &SelectExchangeCountPopup::Hide);
  PopupBase::Initialize();
}

void SelectExchangeCountPopup::Show(int exchangeInfoId, const std::string& name, int faceValue, int currentPoint) {
  PopupBase::Show();
  _exchangeInfoId = exchangeInfoId;
  _faceValue = faceValue;
  _currentPoint = currentPoint;
  if (_parts.desc) _parts.desc->text = name;
  SetCount(0);
}

// With a balance of 1200 and a face value of 500, 2 units are affordable: 1 becomes 2, and 2
// stays. A balance of 6000 would pay for 12, but the count stops at 10.
int SelectExchangeCountPopup::PlusCount(int count, int currentPoint, int faceValue) {
  if (currentPoint == 0) return count;
  // A face value of 0 would divide by zero; it counts as nothing affordable, so the count stays.
  int affordable = faceValue == 0 ? 0 : currentPoint / faceValue;
  if (count <= kMaxCount - 1 && count < affordable) return count + 1;
  return count;
}

// Without a label the count is 0, and Exchange then emits nothing.
int SelectExchangeCountPopup::Count() const { return _parts.count ? std::atoi(_parts.count->text.c_str()) : 0; }

void SelectExchangeCountPopup::SetCount(int count) {
  if (_parts.count) _parts.count->text = std::to_string(count);
}

void SelectExchangeCountPopup::Plus() {
  if (_currentPoint == 0) return;
  SetCount(PlusCount(Count(), _currentPoint, _faceValue));
}

void SelectExchangeCountPopup::Minus() {
  int count = Count();
  if (count > 0) SetCount(count - 1);
}

void SelectExchangeCountPopup::Exchange() {
  int count = Count();
  if (count > 0) _onExchange.OnNext({_exchangeInfoId, count * _faceValue});
  Hide();
}

}  // namespace zorbel::screens
