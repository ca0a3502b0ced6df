/*
 * Lets the user step a count up and down and sends out the chosen amount. The count has no field
 * of its own: it lives in the label's text, which Count reads back and SetCount writes. Every
 * change goes through SetCount, so the label, the hint and the exchange button stay in step.
 */
#include "pointsystem/screens/exchange/select_exchange_count_popup.h"

#include <cstdlib>

#include "kit/ui/button.h"
#include "kit/scene/game_object.h"
#include "kit/ui/ui_text.h"
#include "ui/disabled_style.h"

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
  // Comes after the fields are set, since the hint is worked out from the balance and the face
  // value.
  SetCount(0);
}

// With 1200 points and a face value of 500, two units are affordable, so the count goes 0, 1, 2
// and then stays at 2. With 6000 points 12 would be affordable, but kMaxCount stops it at 10.
int SelectExchangeCountPopup::PlusCount(int count, int currentPoint, int faceValue) {
  if (currentPoint == 0) return count;
  // A face value of 0 counts as nothing affordable, which also avoids a division by zero.
  int affordable = faceValue == 0 ? 0 : currentPoint / faceValue;
  if (count <= kMaxCount - 1 && count < affordable) return count + 1;
  return count;
}

// A missing label or a text that is not a number gives 0, and with 0 nothing is sent out.
int SelectExchangeCountPopup::Count() const { return _parts.count ? std::atoi(_parts.count->text.c_str()) : 0; }

// The first case that fits wins: a balance below one unit, then a count of 0, then a refused plus.
// At a count of 10 the limit is named even if the balance has run out as well.
std::string SelectExchangeCountPopup::HintText(int count, int currentPoint, int faceValue, bool plusRefused) {
  const bool onePays = faceValue > 0 && currentPoint >= faceValue;
  if (!onePays)
    return "ポイントが足りません（1口 " + std::to_string(faceValue) + "pt・いま " + std::to_string(currentPoint) + "pt）";
  if (count == 0) return "「＋」で口数を選んでください";
  if (!plusRefused) return "";
  if (count >= kMaxCount) return "一度に交換できるのは" + std::to_string(kMaxCount) + "口までです";
  return "いまのポイントでは" + std::to_string(count) + "口までです";
}

void SelectExchangeCountPopup::SetCount(int count, bool plusRefused) {
  if (_parts.count) _parts.count->text = std::to_string(count);
  if (_parts.hint) _parts.hint->text = HintText(count, _currentPoint, _faceValue, plusRefused);
  if (_parts.exChangeButton) {
    _parts.exChangeButton->interactable = count > 0;
    ui::ApplyDisabledStyle(_parts.exChangeButton->gameObject(), count <= 0);
  }
}

void SelectExchangeCountPopup::Plus() {
  const int count = Count();
  if (_currentPoint == 0) {
    SetCount(count, true);
    return;
  }
  const int next = PlusCount(count, _currentPoint, _faceValue);
  // An unchanged count means the plus was refused, and the hint then says why.
  SetCount(next, next == count);
}

void SelectExchangeCountPopup::Minus() {
  int count = Count();
  // At 0 the count stays; plusRefused is false here, so an earlier refusal disappears from the
  // hint.
  SetCount(count > 0 ? count - 1 : count);
}

void SelectExchangeCountPopup::Exchange() {
  int count = Count();
  // The second value is the total, not the number of units: 3 units of 500 send 1500.
  if (count > 0) _onExchange.OnNext({_exchangeInfoId, count * _faceValue});
  Hide();
}

}  // namespace zorbel::screens
