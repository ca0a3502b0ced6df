/*
 * Connects the exchange screen's buttons and panels to the streams that others listen to, and
 * fills the panels. A tap on a panel opens the count popup with that panel's item, and the popup's
 * choice goes out through _onExchange. Show keeps the balance in _currentPoint, which the next tap
 * hands to the popup.
 */
#include "pointsystem/screens/exchange/ps_exchange_view.h"

#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"

namespace zorbel::screens {

void PsExchangeView::Awake() {
  // The subscription keeps a reference to the subject, so only subjects that live as long as this
  // view may be passed, never a local one.
  auto forward = [this](kit::Button* button, kit::Subject<kit::Unit>& subject) {
    if (button) _subscriptions += button->OnClick().Subscribe([&subject](const kit::Unit& u) { subject.OnNext(u); });
  };
  forward(_parts.backButton, _onBack);
  forward(_parts.giftCodeButton, _onGiftCode);
  forward(_parts.pointHistoryButton, _onPointHistory);
  forward(_parts.aboutCampaignButton, _onGuideline);
  for (PlatformContent* content : {_parts.amazonContent, _parts.rakutenContent, _parts.paypayContent}) {
    if (!content) continue;
    _subscriptions += content->OnExchangeClick().Subscribe([this](const ExchangeInfoDto& info) {
      if (_parts.selectExchangeCountPopup) {
        _parts.selectExchangeCountPopup->Show(info.ExchangeInfoId, info.ExchangeInfoName, info.GiftFaceValue,
                                              _currentPoint);
      }
    });
  }
  if (_parts.selectExchangeCountPopup) {
    _subscriptions += _parts.selectExchangeCountPopup->OnExchange().Subscribe(
        [this](const std::pair<int, int>& pair) { _onExchange.OnNext(pair); });
  }
}

void PsExchangeView::Show(const std::vector<ExchangeInfoDto>& dto, int currentPoint) {
  if (_parts.currentPointText) _parts.currentPointText->text = std::to_string(currentPoint) + " pt";
  _currentPoint = currentPoint;
  // Items are matched by position, not by id: entry 0 is Amazon, 1 Rakuten, 2 PayPay. With fewer
  // than three entries the remaining panels keep what they showed, and further entries are
  // ignored.
  PlatformContent* contents[] = {_parts.amazonContent, _parts.rakutenContent, _parts.paypayContent};
  for (std::size_t i = 0; i < 3 && i < dto.size(); ++i) {
    if (contents[i]) contents[i]->SetInfo(dto[i], currentPoint);
  }
}

}  // namespace zorbel::screens
